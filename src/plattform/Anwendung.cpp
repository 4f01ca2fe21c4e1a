/*
 * Sets the application's identity on the Qt application object, installs Qt's German translations
 * from Qt's own translations folder, and builds the window caption from the constants and version
 * named in the header.
 */
#include "plattform/Anwendung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vespera::plattform {

void IdentitaetSetzen()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Organisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(Anwendungsname));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version));
}

int DeutschLaden()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    int geladen = 0;
    for (const char* name : {"qtbase_de", "qtwebengine_de"}) {
        // Parented to the application object, so an installed translator lives as long as the
        // application; one that fails to load is deleted at once and never installed.
        auto* uebersetzung = new QTranslator(QCoreApplication::instance());
        if (uebersetzung->load(QString::fromLatin1(name), ordner)) {
            QCoreApplication::installTranslator(uebersetzung);
            ++geladen;
        } else {
            delete uebersetzung;
        }
    }
    return geladen;
}

QString Fenstertitel()
{
    return QStringLiteral("Vespera    Version  ") + QString::fromLatin1(Version);
}

} // namespace vespera::plattform
