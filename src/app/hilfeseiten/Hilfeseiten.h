#pragma once

// Main pages 3 and 4: the terms of use with their links, and the help with its topic
// tree, "Alles kopieren" and "Drucken". Built onto the main window's page frames.

#include "gemeinsam/Seitenumgebung.h"

#include "hilfe/HilfeThemen.h"

#include <QObject>
#include <QUrl>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPrinter;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vespera {

class RtfFeld;

class Hilfeseiten : public QObject {
    Q_OBJECT
public:
    // Builds the terms on the page frame `nutzung` and the help on `hilfe` (main pages 3
    // and 4).
    Hilfeseiten(Seitenumgebung umgebung, QWidget* nutzung, QWidget* hilfe, QObject* eltern);

    // Loads both files; the terms show every marker as a blank.
    void HilfeUndNutzungLaden();
    // Builds the topic tree, fully expanded, with topic 1 selected.
    void HilfeEinrichten();

    // A click on tree node `index` (1-based): the help shows the topic's heading at the top.
    void ThemaZeigen(int index);
    // "Alles kopieren": the help on the clipboard as RTF and as plain text.
    void AllesKopieren();
    // "Drucken": the printer dialog, then the whole help.
    void Drucken();

    // Opens a web or mail address (the user's browser or mail program).
    std::function<void(const QUrl&)> AdresseOeffnen;
    // Shows the printer dialog for `drucker`; true when the user chose to print.
    std::function<bool(QPrinter& drucker, QWidget* eltern)> DruckerWaehlen;

    const std::string& TextNutzung() const { return textNutzung_; }
    const std::string& TextHilfe() const { return textHilfe_; }
    // The link of the terms under the pointer at the last mouse move (index into
    // NutzungsLinks()), or nothing.
    std::optional<std::size_t> NutzungLink() const { return nutzungLink_; }

private:
    void NutzungsseiteAufbauen(QWidget* seite);
    void HilfeseiteAufbauen(QWidget* seite);
    void NutzungMausBewegt(const QPoint& punkt);
    void NutzungMausLosgelassen(Qt::MouseButton knopf);
    void KnotenGeklickt(QTreeWidgetItem* knoten);

    Seitenumgebung umgebung_;
    std::string textNutzung_;
    std::string textHilfe_;
    std::vector<Ueberschrift> ueberschriften_; // the help's headings, as loaded
    std::optional<std::size_t> nutzungLink_;
    std::vector<QTreeWidgetItem*> knoten_; // node n is element n - 1

    QLabel* nutzungUeberschrift_ = nullptr;
    RtfFeld* rtfNutzung_ = nullptr;
    Qt::CursorShape nutzungZeiger_ = Qt::IBeamCursor; // the control's own pointer
    QLabel* hilfeUeberschrift_ = nullptr;
    RtfFeld* rtfHilfe_ = nullptr;
    QPushButton* allesKopierenKnopf_ = nullptr;
    QPushButton* druckenKnopf_ = nullptr;
    QLabel* inhaltLabel_ = nullptr;
    QTreeWidget* themen_ = nullptr;
};

} // namespace vespera
