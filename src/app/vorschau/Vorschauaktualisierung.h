#pragma once

// Brings rebuilt preview pages into the two frames of the preview browser. While the
// frame page is loaded, the new page text replaces the frames' documents in place: no
// new navigation, so the change shows within a few milliseconds and both frames keep
// their scroll positions. Before the frame page has loaded, or when the in-place update
// fails, the frame page is loaded afresh from the files. Edits that come faster than
// the browser takes them never queue up: while one update is on its way, only the
// latest pages wait, and they are what stays shown.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>
#include <utility>

class QWebEngineView;

namespace vespera {

class Vorschauaktualisierung : public QObject {
    Q_OBJECT
public:
    Vorschauaktualisierung(QWebEngineView* ansicht, QUrl rahmenseite, QObject* eltern = nullptr);

    // Shows the two pages (day page sample, calendar sample), as written to disk.
    void Zeigen(const QString& losungsseite, const QString& kalenderseite);
    // Loads the frame page afresh; the frames read the files from disk.
    void Neuladen();

signals:
    // The newest pages are in the frames' documents (after an in-place update or a load).
    void Gezeigt();

private:
    void Senden(const QString& losungsseite, const QString& kalenderseite);
    void Beantwortet(const QVariant& ergebnis);

    QWebEngineView* ansicht_;
    QUrl rahmenseite_;
    bool geladen_ = false; // the frame page has loaded
    bool laedt_ = false;   // a load of the frame page is under way
    bool unterwegs_ = false;
    std::optional<std::pair<QString, QString>> wartend_;
    // What the frames show after the last in-place update; empty after a load.
    std::pair<QString, QString> gezeigt_;
};

} // namespace vespera
