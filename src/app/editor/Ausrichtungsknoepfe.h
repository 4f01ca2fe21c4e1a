#pragma once

// The alignment picture buttons of the settings pages: three checkable buttons showing
// lines set left, centred and right, in one exclusive group with the ids 0, 1 and 2.

#include <QString>

#include <array>

class QButtonGroup;
class QWidget;

namespace vespera {

// Creates the three buttons on `seite`, named `name` + "_0" .. "_2", with their tooltips.
// None is checked; the caller places them (QButtonGroup::button(id)).
QButtonGroup* AusrichtungsknoepfeAnlegen(QWidget* seite, const QString& name,
                                         const std::array<QString, 3>& tooltips);

} // namespace vespera
