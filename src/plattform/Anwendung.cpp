#include "plattform/Anwendung.h"

#include <QCoreApplication>

namespace vespera::plattform {

void IdentitaetSetzen()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Organisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(Anwendungsname));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version));
}

QString Fenstertitel()
{
    return QStringLiteral("Vespera    Version  ") + QString::fromLatin1(Version);
}

} // namespace vespera::plattform
