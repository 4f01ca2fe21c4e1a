/*
 * Reads the year list once at construction, then reads it again 150 ms after the last change
 * reported in the folder. The signal is emitted only when the list differs.
 */
#include "gemeinsam/Jahresbeobachter.h"

#include "system/Ordner.h"

#include <QString>

namespace vespera {

Jahresbeobachter::Jahresbeobachter(std::filesystem::path systemOrdner, QObject* eltern)
    : QObject(eltern), systemOrdner_(std::move(systemOrdner)),
      jahre_(JahreslisteAufbauen(systemOrdner_))
{
    beobachter_.addPath(QString::fromStdString(systemOrdner_.string()));
    verzoegerung_.setSingleShot(true);
    verzoegerung_.setInterval(150);
    // Each change restarts the single-shot timer, so a burst of changes leads to a single check.
    connect(&beobachter_, &QFileSystemWatcher::directoryChanged, &verzoegerung_,
            qOverload<>(&QTimer::start));
    connect(&verzoegerung_, &QTimer::timeout, this, &Jahresbeobachter::Pruefen);
}

void Jahresbeobachter::Pruefen()
{
    auto jahre = JahreslisteAufbauen(systemOrdner_);
    if (jahre != jahre_) {
        jahre_ = std::move(jahre);
        emit JahreGeaendert(jahre_);
    }
}

} // namespace vespera
