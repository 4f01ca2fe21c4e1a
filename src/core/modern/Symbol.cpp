#include "modern/Symbol.h"

#include "modern/Palette.h"

namespace vespera::modern {

std::string SymbolBauen(const Einstellung& e)
{
    const Palette p = LesbarePalette(LookPalette(e));
    // Two pages of an open book, drawn as a path on a 32 x 32 grid.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
           "<rect width=\"32\" height=\"32\" rx=\"6\" fill=\"" +
           HexText(p.Titel1) +
           "\"/>"
           "<path d=\"M6 9c3.5-1 7-.6 9 1v14c-2-1.6-5.5-2-9-1zM26 9c-3.5-1-7-.6-9 1v14c2-1.6 "
           "5.5-2 9-1z\" fill=\"" +
           HexText(p.Titelschrift) + "\"/></svg>\n";
}

} // namespace vespera::modern
