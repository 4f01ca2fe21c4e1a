#include "gemeinsam/Auswahlliste.h"

namespace vespera {

Auswahlliste::Auswahlliste(QWidget* eltern) : QListWidget(eltern)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> markiert = selectedItems();
        if (!markiert.isEmpty()) {
            emit Gewaehlt(row(markiert.front()));
        }
    });
    // Enter on the current entry that the focus made current but nobody chose.
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid() && !selectionModel()->isSelected(index)) {
            setCurrentRow(index.row());
        }
    });
}

QItemSelectionModel::SelectionFlags Auswahlliste::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* ereignis) const
{
    const QItemSelectionModel::SelectionFlags befehl =
        QListWidget::selectionCommand(index, ereignis);
    // A command that would only take the mark away (Ctrl+click, Ctrl+Space, a click
    // beside the entries) does nothing.
    const bool nimmtWeg =
        (befehl & QItemSelectionModel::Deselect) || (befehl & QItemSelectionModel::Clear) ||
        ((befehl & QItemSelectionModel::Toggle) && selectionModel()->isSelected(index));
    if (!(befehl & QItemSelectionModel::Select) && nimmtWeg) {
        return QItemSelectionModel::NoUpdate;
    }
    return befehl;
}

} // namespace vespera
