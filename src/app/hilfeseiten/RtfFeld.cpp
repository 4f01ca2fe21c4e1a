#include "hilfeseiten/RtfFeld.h"

#include "data/RtfDokument.h"
#include "hilfe/HilfeDateien.h"
#include "hilfe/Textpositionen.h"
#include "text/Text.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace vespera {

namespace {

QString Zeichenfolge(std::string_view cp1252)
{
    return QString::fromStdString(Cp1252ZuUtf8(cp1252));
}

} // namespace

RtfFeld::RtfFeld(QWidget* eltern) : QTextEdit(eltern)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    viewport()->setMouseTracking(true);
    // A document reads better a little larger than the window's own small face.
    QFont schrift = font();
    schrift.setPointSize(9);
    setFont(schrift);
}

void RtfFeld::Leeren()
{
    rtf_.clear();
    text_.clear();
    fett_.clear();
    clear();
}

bool RtfFeld::DateiLaden(const std::filesystem::path& pfad)
{
    const auto rtf = RtfDateiLesen(pfad);
    if (!rtf) {
        return false;
    }
    RtfDokument dokument;
    dokument.RtfSetzen(*rtf);
    rtf_ = *rtf;
    text_ = dokument.Text();
    fett_.resize(text_.size());
    for (std::size_t i = 0; i < text_.size(); ++i) {
        fett_[i] = dokument.IstFett(i);
    }
    DokumentAufbauen();
    return true;
}

void RtfFeld::DokumentAufbauen()
{
    clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    QTextCharFormat normal;
    normal.setFontWeight(QFont::Normal);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    // A little space below each paragraph sets the headings and paragraphs apart.
    QTextBlockFormat absatz;
    absatz.setBottomMargin(3);
    cursor.setBlockFormat(absatz);
    // Runs of equal weight go in one piece; each CR LF is a paragraph break (one
    // position), a lone CR or LF shows as a blank so that positions stay in step.
    std::size_t anfang = 0;
    const auto lauf = [&](std::size_t ende) {
        if (ende > anfang) {
            std::string stueck = text_.substr(anfang, ende - anfang);
            for (char& c : stueck) {
                if (c == '\r' || c == '\n') {
                    c = ' ';
                }
            }
            cursor.insertText(Zeichenfolge(stueck), fett_[anfang] ? fett : normal);
        }
    };
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') {
            lauf(i);
            cursor.insertBlock(absatz);
            anfang = i + 2;
            ++i;
        } else if (fett_[i] != fett_[anfang]) {
            lauf(i);
            anfang = i;
        }
    }
    lauf(text_.size());
    cursor.endEditBlock();
    CaretSetzen(0);
}

void RtfFeld::ZeichenErsetzen(std::size_t offset, char zeichen)
{
    if (offset >= text_.size() || text_[offset] == '\r' || text_[offset] == '\n') {
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(DokumentPosition(text_, offset)));
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    // The cursor's format is the replaced character's.
    cursor.insertText(Zeichenfolge(std::string(1, zeichen)));
    text_[offset] = zeichen;
}

void RtfFeld::CaretSetzen(std::size_t offset)
{
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(DokumentPosition(text_, offset)));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RtfFeld::ZeileObenZeigen(std::size_t offset)
{
    CaretSetzen(offset);
    const int position = textCursor().position();
    const QTextBlock absatz = document()->findBlock(position);
    qreal oben = document()->documentLayout()->blockBoundingRect(absatz).top();
    if (const QTextLayout* layout = absatz.layout()) {
        const QTextLine zeile = layout->lineForTextPosition(position - absatz.position());
        if (zeile.isValid()) {
            oben += zeile.y();
        }
    }
    verticalScrollBar()->setValue(qRound(oben));
}

std::size_t RtfFeld::CaretOffset() const
{
    return KlartextOffset(text_, static_cast<std::size_t>(textCursor().position()));
}

std::optional<std::size_t> RtfFeld::ZeichenAn(const QPoint& punkt) const
{
    if (text_.empty()) {
        return std::nullopt;
    }
    // The nearest caret position lies after the character when the point is in that
    // character's right half. Left of a line's first character (in the margin) the
    // point belongs to that character, not to the end of the line before.
    const QTextCursor cursor = cursorForPosition(punkt);
    int position = cursor.position();
    const QRect caret = cursorRect(cursor);
    if (position > 0 && punkt.x() < caret.left()) {
        QTextCursor davor(cursor);
        davor.setPosition(position - 1);
        if (cursorRect(davor).top() == caret.top()) {
            --position;
        }
    }
    return KlartextOffset(text_, static_cast<std::size_t>(position));
}

void RtfFeld::mouseMoveEvent(QMouseEvent* ereignis)
{
    QTextEdit::mouseMoveEvent(ereignis);
    emit MausBewegt(ereignis->position().toPoint());
}

void RtfFeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QTextEdit::mouseReleaseEvent(ereignis);
    emit MausLosgelassen(ereignis->button());
}

} // namespace vespera
