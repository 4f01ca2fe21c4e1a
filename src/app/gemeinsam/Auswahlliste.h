#pragma once

// A list of which exactly one entry is chosen once one has been: the user cannot empty
// the selection (Ctrl+click or Ctrl+Space on the chosen entry change nothing), so what
// the list marks is always what the program holds. Only a deliberate choice reports an
// entry: a click, the arrow keys, Space or Enter. Taking the keyboard focus makes the
// first entry current without choosing it.

#include <QListWidget>

namespace vespera {

class Auswahlliste : public QListWidget {
    Q_OBJECT
public:
    explicit Auswahlliste(QWidget* eltern = nullptr);

signals:
    // The user chose the entry in `zeile` (it is now the one selected entry). Not sent
    // while the list's signals are blocked, so filling the list from the program is silent.
    void Gewaehlt(int zeile);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* ereignis) const override;
};

} // namespace vespera
