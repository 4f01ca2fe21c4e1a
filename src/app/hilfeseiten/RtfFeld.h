#pragma once

// A read-only rich-text control filled from an RTF document. It keeps the RTF as loaded
// and its plain text (Windows-1252, paragraphs ending in CR LF) and speaks in offsets of
// that plain text; the shown document has one position per paragraph break. It shows
// the document's bold, italic, underline and font sizes, and each paragraph's spacing
// and indents, on screen and in print.

#include "data/RtfDokument.h"

#include <QTextEdit>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vespera {

class RtfFeld : public QTextEdit {
    Q_OBJECT
public:
    explicit RtfFeld(QWidget* eltern = nullptr);

    // Empties the control.
    void Leeren();
    // Shows the RTF file at `pfad`; false when it cannot be read (the content then stays).
    bool DateiLaden(const std::filesystem::path& pfad);

    // The RTF as loaded, and the plain text as shown.
    const std::string& Rtf() const { return rtf_; }
    const std::string& Klartext() const { return text_; }
    // The document as loaded, with its formatting (its text before any replacement).
    const RtfDokument& Dokument() const { return dokument_; }

    // Replaces the character at plain-text `offset` by `zeichen` (Windows-1252), keeping
    // its formatting.
    void ZeichenErsetzen(std::size_t offset, char zeichen);

    // Puts the caret at plain-text `offset` and scrolls it into view.
    void CaretSetzen(std::size_t offset);
    // Puts the caret at plain-text `offset` and scrolls so that its line stands at the
    // top of the view, as far as the text reaches.
    void ZeileObenZeigen(std::size_t offset);
    // The plain-text offset of the caret.
    std::size_t CaretOffset() const;

    // The plain-text offset of the character under `punkt` (viewport coordinates), or
    // nothing when the control is empty.
    std::optional<std::size_t> ZeichenAn(const QPoint& punkt) const;

signals:
    void MausBewegt(const QPoint& punkt);
    void MausLosgelassen(Qt::MouseButton knopf);

protected:
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    void DokumentAufbauen();

    std::string rtf_;
    std::string text_; // the document's text with the replacements made since
    RtfDokument dokument_;
};

} // namespace vespera
