#pragma once

// The commands of vespera-cli, each carried out on the folders in use.

#include "Befehlszeile.h"

#include "plattform/Arbeitsordner.h"

namespace vespera::cli {

int Jahre(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf);
int Einstellungen(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf);
int Erstellen(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf);
int VorschauSchreiben(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf);
int Importieren(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf);
int Packen(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf);
int Webspace(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf);
int Hochladen(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf);

// The shipped-file check of the start: false (the message written) when a file that
// comes with the program is missing from the System folder in use.
bool MitgelieferteDateienPruefen(const Ordner& ordner);

} // namespace vespera::cli
