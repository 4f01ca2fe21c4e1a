#pragma once

// Main pages 3 and 4: the terms of use with their links, and the help with its topic
// tree, "Alles kopieren" and "Drucken". Built onto the main window's page frames; sets
// the window's hooks HilfeUndNutzungLaden and HilfeEinrichten.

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

class Bibeltext;
class RtfFeld;

class Hilfeseiten : public QObject {
    Q_OBJECT
public:
    // Builds the two pages on fenster's Karte(3) and Karte(4); owned by the window.
    explicit Hilfeseiten(Bibeltext& fenster);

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

    QLabel* Label14() const { return label14_; }
    RtfFeld* RtfNutzung() const { return rtfNutzung_; }
    QLabel* Label16() const { return label16_; }
    RtfFeld* RtfHilfe() const { return rtfHilfe_; }
    QPushButton* Command4() const { return command4_; }
    QPushButton* Command5() const { return command5_; }
    QLabel* Label17() const { return label17_; }
    QTreeWidget* TreeView1() const { return treeView1_; }

private:
    void NutzungsseiteAufbauen();
    void HilfeseiteAufbauen();
    void NutzungMausBewegt(const QPoint& punkt);
    void NutzungMausLosgelassen(Qt::MouseButton knopf);
    void KnotenGeklickt(QTreeWidgetItem* knoten);

    Bibeltext& fenster_;
    std::string textNutzung_;
    std::string textHilfe_;
    std::optional<std::size_t> nutzungLink_;
    std::vector<QTreeWidgetItem*> knoten_; // node n is element n - 1

    QLabel* label14_ = nullptr;
    RtfFeld* rtfNutzung_ = nullptr;
    Qt::CursorShape nutzungZeiger_ = Qt::IBeamCursor; // the control's own pointer
    QLabel* label16_ = nullptr;
    RtfFeld* rtfHilfe_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command5_ = nullptr;
    QLabel* label17_ = nullptr;
    QTreeWidget* treeView1_ = nullptr;
};

} // namespace vespera
