#include "plattform/Lieferliste.h"

#include "system/Dateien.h"

#include <QCryptographicHash>

namespace vespera::plattform {

namespace {

// The list and the shipped files are small; anything above this is not one of them.
constexpr std::uint64_t kHoechstgroesse = 64u * 1024u * 1024u;

} // namespace

// One line per file: name, tab, delivered hash, tab, told hash (may be empty). Names are
// UTF-8; a name holding a tab or line break cannot come from the program's folder.
Lieferliste Lieferliste::Laden(const std::filesystem::path& benutzerSystem)
{
    Lieferliste liste;
    liste.datei_ = benutzerSystem / Dateiname;
    const Dateiinhalt inhalt = DateiLesen(liste.datei_, 1024u * 1024u);
    if (!inhalt.Gelesen()) {
        return liste;
    }
    for (const QByteArray& zeile : QByteArray::fromStdString(inhalt.Bytes).split('\n')) {
        const QList<QByteArray> teile = zeile.split('\t');
        if (teile.size() == 3 && !teile[0].isEmpty()) {
            liste.eintraege_.insert(QString::fromUtf8(teile[0]), Lieferung{teile[1], teile[2]});
        }
    }
    return liste;
}

bool Lieferliste::Speichern() const
{
    QByteArray text;
    for (auto it = eintraege_.cbegin(); it != eintraege_.cend(); ++it) {
        text += it.key().toUtf8() + '\t' + it->geliefert + '\t' + it->gemeldet + '\n';
    }
    return DateiErsetzen(datei_, text.toStdString(), Sicherung::Ohne).Ok;
}

QByteArray DateiHash(const std::filesystem::path& pfad)
{
    const Dateiinhalt inhalt = DateiLesen(pfad, kHoechstgroesse);
    if (!inhalt.Gelesen()) {
        return {};
    }
    return QCryptographicHash::hash(
               QByteArrayView(inhalt.Bytes.data(), static_cast<qsizetype>(inhalt.Bytes.size())),
               QCryptographicHash::Sha256)
        .toHex();
}

} // namespace vespera::plattform
