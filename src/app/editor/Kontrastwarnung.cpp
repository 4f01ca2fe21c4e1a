/*
 * Shows a label listing a look's colour pairs that fall short on contrast, laid over the bottom
 * edge of another widget (the anchor) and sharing its parent. The constructor watches the anchor's
 * resize and move events, so eventFilter can place the label again whenever the anchor changes.
 * Zeigen builds the lines from KontrastMaengel, hides the label when there are none, and otherwise
 * updates the text, places and raises the label. It sends an accessibility alert only when the
 * label was hidden or its text changed. A factory installed once maps the class to an
 * alert-message role for screen readers.
 */
#include "editor/Kontrastwarnung.h"

#include "gemeinsam/Textumwandlung.h"

#include "colours/Kontrast.h"
#include "settings/Einstellung.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QStringList>

#include <algorithm>

namespace vespera {

namespace {

// Qt asks every installed factory about every object, the browser engine's own included;
// the warning is recognised through the meta-object system only (see Farblistenzugang).
QAccessibleInterface* WarnungsFabrik(const QString& klasse, QObject* objekt)
{
    // A quick class-name check first; returning nullptr leaves every other object to the other
    // factories or Qt's defaults.
    if (klasse != QLatin1String(Kontrastwarnung::staticMetaObject.className())) {
        return nullptr;
    }
    if (auto* warnung = qobject_cast<Kontrastwarnung*>(objekt)) {
        return new QAccessibleWidget(warnung, QAccessible::AlertMessage);
    }
    return nullptr;
}

} // namespace

Kontrastwarnung::Kontrastwarnung(QWidget* anker) : QLabel(anker->parentWidget()), anker_(anker)
{
    // A function-local static runs the lambda only once per process, so creating several warnings
    // installs the factory only once.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(WarnungsFabrik);
        return true;
    }();
    (void)eingerichtet;

    setObjectName(QStringLiteral("LabelKontrast"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // Dark text on pale yellow: the warning itself reads well (about 13:1).
    setStyleSheet(QStringLiteral(
        "QLabel { background-color: #FFF4CE; color: #3A2E00; border: 1px solid #B38F00; padding: 2px 4px; }"));
    setAccessibleName(QStringLiteral("Kontrast zu gering"));
    // Watching the anchor is what lets eventFilter keep the label on the anchor's bottom edge.
    anker_->installEventFilter(this);
    // Stays hidden until Zeigen finds a pair that falls short.
    hide();
}

void Kontrastwarnung::Zeigen(const Einstellung& e)
{
    QStringList zeilen;
    for (const Kontrastpaar& paar : KontrastMaengel(e)) {
        zeilen << ZuQString(paar.Meldung());
    }
    if (zeilen.isEmpty()) {
        hide();
        return;
    }
    zeilen << ZuQString(std::string(KontrastHinweisModern));
    const QString neu = zeilen.join(QLatin1Char('\n'));
    // Worked out before setText, because afterwards text() would always equal neu; an unchanged,
    // visible warning therefore stays silent for screen readers.
    const bool geaendert = isHidden() || neu != text();
    setText(neu);
    setToolTip(neu);
    setAccessibleDescription(neu);
    // Placed after setText, because the wrapped height depends on the new text.
    Platzieren();
    show();
    raise();
    if (geaendert) {
        QAccessibleEvent alarm(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alarm);
    }
}

void Kontrastwarnung::Platzieren()
{
    const QRect flaeche = anker_->geometry();
    // The height the wrapped text needs at the anchor's width, capped at the anchor's height.
    // Example: anchor 600×300 at y 40 with text needing 80 gives y = 339 + 1 − 80 = 260, so both
    // bottoms meet.
    const int hoehe = std::min(heightForWidth(flaeche.width()), flaeche.height());
    setGeometry(flaeche.x(), flaeche.bottom() + 1 - hoehe, flaeche.width(), hoehe);
}

bool Kontrastwarnung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == anker_ &&
        (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::Move)) {
        Platzieren();
    }
    // The event is never consumed, so the anchor still handles its own resize and move.
    return QLabel::eventFilter(objekt, ereignis);
}

} // namespace vespera
