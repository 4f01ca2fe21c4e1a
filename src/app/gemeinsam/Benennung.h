#pragma once

// Names for the keyboard and the screen reader: a label leads to its control (its
// mnemonic moves the focus there) and lends it its text as the name a screen reader says.

#include <QLabel>
#include <QString>
#include <QWidget>

namespace vespera {

// A label's text as read: without the mnemonic marks and the closing colon.
inline QString Vorlesetext(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text.trimmed();
}

// `label` names `control`: its buddy, and the control's accessible name.
inline void Benennen(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    control->setAccessibleName(Vorlesetext(label->text()));
}

} // namespace vespera
