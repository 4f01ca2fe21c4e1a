#include "plattform/Lieferliste.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace vespera::plattform {

namespace {

QString ZuQ(const std::filesystem::path& pfad) { return QString::fromStdString(pfad.string()); }

} // namespace

// One line per file: name, tab, delivered hash, tab, told hash (may be empty). Names are
// UTF-8; a name holding a tab or line break cannot come from the program's folder.
Lieferliste Lieferliste::Laden(const std::filesystem::path& benutzerSystem)
{
    Lieferliste liste;
    liste.datei_ = benutzerSystem / Dateiname;
    QFile datei(ZuQ(liste.datei_));
    if (datei.size() > 1024 * 1024 || !datei.open(QIODevice::ReadOnly)) {
        return liste;
    }
    for (const QByteArray& zeile : datei.readAll().split('\n')) {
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
    QSaveFile datei(ZuQ(datei_));
    return datei.open(QIODevice::WriteOnly) && datei.write(text) == text.size() && datei.commit();
}

QByteArray DateiHash(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&datei)) {
        return {};
    }
    return hash.result().toHex();
}

} // namespace vespera::plattform
