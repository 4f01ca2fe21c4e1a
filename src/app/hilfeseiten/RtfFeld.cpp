#include "hilfeseiten/RtfFeld.h"
#include "gemeinsam/Textumwandlung.h"

#include "hilfe/HilfeDateien.h"
#include "hilfe/Textpositionen.h"
#include "text/Text.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

namespace vespera {

namespace {

// Twips are 1/1440 inch; the document measures in pixels of 96 per inch, which printing
// scales to the printer.
qreal TwipsZuDokument(int twips)
{
    return twips / 15.0;
}

QTextCharFormat ZeichenformatZu(const RtfDokument& dokument, std::size_t offset)
{
    const vespera::Zeichenformat f = dokument.ZeichenformatAn(offset);
    QTextCharFormat format;
    format.setFontWeight(dokument.IstFett(offset) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(f.kursiv);
    format.setFontUnderline(f.unterstrichen);
    format.setFontPointSize(f.halbpunkte / 2.0);
    return format;
}

QTextBlockFormat AbsatzformatZu(const RtfDokument& dokument, std::size_t offset)
{
    const vespera::Absatzformat f = dokument.AbsatzformatAn(offset);
    QTextBlockFormat format;
    format.setTopMargin(TwipsZuDokument(f.abstandVor));
    format.setBottomMargin(TwipsZuDokument(f.abstandNach));
    format.setLeftMargin(TwipsZuDokument(std::max<int>(f.einzugLinks, 0)));
    format.setTextIndent(TwipsZuDokument(f.einzugErsteZeile));
    return format;
}

bool GleichesZeichenformat(const RtfDokument& dokument, std::size_t a, std::size_t b)
{
    return dokument.IstFett(a) == dokument.IstFett(b) &&
           dokument.ZeichenformatAn(a) == dokument.ZeichenformatAn(b);
}

} // namespace

RtfFeld::RtfFeld(QWidget* eltern) : QTextEdit(eltern)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    viewport()->setMouseTracking(true);
    // Text without a size of its own shows in the RTF default of 12 points.
    QFont schrift = font();
    schrift.setPointSizeF(vespera::Zeichenformat{}.halbpunkte / 2.0);
    setFont(schrift);
}

void RtfFeld::Leeren()
{
    rtf_.clear();
    text_.clear();
    dokument_.Leeren();
    clear();
}

bool RtfFeld::DateiLaden(const std::filesystem::path& pfad)
{
    const auto rtf = RtfDateiLesen(pfad);
    if (!rtf) {
        return false;
    }
    dokument_.RtfSetzen(*rtf);
    rtf_ = *rtf;
    text_ = dokument_.Text();
    DokumentAufbauen();
    return true;
}

void RtfFeld::DokumentAufbauen()
{
    clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.setBlockFormat(AbsatzformatZu(dokument_, 0));
    // Runs of equal format go in one piece; each CR LF is a paragraph break (one
    // position) that opens the next paragraph in its format, a lone CR or LF shows as a
    // blank so that positions stay in step.
    std::size_t anfang = 0;
    const auto lauf = [&](std::size_t ende) {
        if (ende > anfang) {
            std::string stueck = text_.substr(anfang, ende - anfang);
            for (char& c : stueck) {
                if (c == '\r' || c == '\n') {
                    c = ' ';
                }
            }
            cursor.insertText(ZuQString(stueck), ZeichenformatZu(dokument_, anfang));
        }
    };
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') {
            lauf(i);
            // The break keeps the size of the paragraph's text, so an empty paragraph
            // is as high as its text would be.
            cursor.insertBlock(AbsatzformatZu(dokument_, i + 2), ZeichenformatZu(dokument_, i));
            anfang = i + 2;
            ++i;
        } else if (!GleichesZeichenformat(dokument_, i, anfang)) {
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
    cursor.insertText(ZuQString(std::string(1, zeichen)));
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
