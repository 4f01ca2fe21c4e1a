// losung-heute.js, losung-heute.css and the JavaScript string escape of the day data.

#include "einbettung/Einbettung.h"

#include <cstdint>

namespace vespera {

namespace {

// The script a web master includes. Plain ES5 for old browsers too. It reads the date on
// the visitor's clock, loads that day's data script from the year folder beside itself
// through a script element, checks that the data are that day's and whole, and only then
// replaces the content of every element with the attribute data-losung. Anything else
// (no data for the day, damaged data, no script support, a page whose Trusted Types
// allow no policy of ours) leaves the elements as the host page wrote them, so a link
// placed inside stays as the fallback, and raises no error in the host page. Texts are
// set as text nodes, never parsed as HTML; the elements carry classes and no styles, so
// the host site's style sheet applies. No div inside: a host's rules for div (a flex
// row, a grid) never take the watchword apart.
constexpr std::string_view kHeuteSkript =
    R"JS(/* Losung und Lehrtext des Tages in einer beliebigen Webseite.
   Einbinden:
     <div data-losung></div>
     <script src="https://IHRE-SEITE/losung/losung-heute.js" defer></script>
   Wahlweise eine schlichte Grundgestaltung dazu (jede Regel der eigenen Seite geht vor):
     <link rel="stylesheet" href="https://IHRE-SEITE/losung/losung-heute.css">
   Jedes Element mit dem Attribut data-losung zeigt die Losung des heutigen Tages
   (nach der Uhr des Besuchers) mit einem Link zur Tagesseite, so aufgebaut:
     section.losung-heute
       p.losung-datum > a.losung-link                    das Datum
       figure.losung-vers.losung-losung                  ebenso .losung-lehrtext
         p.losung-bezeichnung                            "Losung" bzw. "Lehrtext"
         blockquote.losung-zitat > p.losung-text
           span.losung-einleitung, span.losung-wort      "Der HERR spricht:", der Vers
         figcaption.losung-stelle > cite.losung-quelle   die Bibelstelle
   Seiten mit Trusted Types (Content-Security-Policy: require-trusted-types-for
   'script') erlauben dafuer die Richtlinie: trusted-types vespera-losung */
(function () {
  "use strict";
  if (window.losungHeuteGestartet) {
    return;
  }
  window.losungHeuteGestartet = true;

  var skript = document.currentScript;
  if (!skript) {
    var skripte = document.getElementsByTagName("script");
    for (var i = skripte.length - 1; i >= 0; i--) {
      if (/(^|\/)losung-heute\.js([?#]|$)/.test(skripte[i].src)) {
        skript = skripte[i];
        break;
      }
    }
  }
  if (!skript || !skript.src || typeof URL !== "function") {
    return;
  }
  var basis = skript.src;

  function zweistellig(n) {
    return (n < 10 ? "0" : "") + n;
  }
  var heute = new Date();
  var jahr = String(heute.getFullYear());
  var monat = zweistellig(heute.getMonth() + 1);
  var tag = zweistellig(heute.getDate());
  var datum = jahr + "-" + monat + "-" + tag;

  function adresse(relativ) {
    return new URL(relativ, basis).href;
  }

  var daten = null;
  window.losungHeuteDaten = function (d) {
    if (daten === null) {
      daten = d;
    }
  };

  function text(wert) {
    return typeof wert === "string" && wert.replace(/\s+/g, "") !== "";
  }
  function versGueltig(v) {
    return !!v && typeof v === "object" && text(v.text) && text(v.stelle) &&
      (v.einleitung === undefined || typeof v.einleitung === "string");
  }
  function gueltig(d) {
    return !!d && typeof d === "object" && d.datum === datum && text(d.titel) &&
      versGueltig(d.losung) && versGueltig(d.lehrtext);
  }

  function element(name, klasse, inhalt) {
    var e = document.createElement(name);
    if (klasse) {
      e.className = klasse;
    }
    if (inhalt !== undefined) {
      e.appendChild(document.createTextNode(inhalt));
    }
    return e;
  }
  function vers(v, klasse, bezeichnung) {
    var figur = element("figure", "losung-vers " + klasse);
    figur.appendChild(element("p", "losung-bezeichnung", bezeichnung));
    var zitat = element("blockquote", "losung-zitat");
    var absatz = element("p", "losung-text");
    if (v.einleitung) {
      absatz.appendChild(element("span", "losung-einleitung", v.einleitung));
      absatz.appendChild(document.createTextNode(" "));
    }
    absatz.appendChild(element("span", "losung-wort", v.text));
    zitat.appendChild(absatz);
    figur.appendChild(zitat);
    var stelle = element("figcaption", "losung-stelle");
    stelle.appendChild(element("cite", "losung-quelle", v.stelle));
    figur.appendChild(stelle);
    return figur;
  }
  function inhalt(d) {
    var rahmen = element("section", "losung-heute");
    rahmen.lang = "de";
    var kopf = element("p", "losung-datum");
    var link = element("a", "losung-link", d.titel);
    link.href = adresse(jahr + "/" + monat + tag + ".html");
    kopf.appendChild(link);
    rahmen.appendChild(kopf);
    rahmen.appendChild(vers(d.losung, "losung-losung", "Losung"));
    rahmen.appendChild(vers(d.lehrtext, "losung-lehrtext", "Lehrtext"));
    return rahmen;
  }

  function anzeigen() {
    if (!gueltig(daten)) {
      return;
    }
    var ziele = document.querySelectorAll("[data-losung]");
    for (var i = 0; i < ziele.length; i++) {
      while (ziele[i].firstChild) {
        ziele[i].removeChild(ziele[i].firstChild);
      }
      ziele[i].appendChild(inhalt(daten));
    }
  }
  function geladen() {
    if (document.readyState === "loading") {
      document.addEventListener("DOMContentLoaded", anzeigen);
    } else {
      anzeigen();
    }
  }

  // The data script's address. Where the browser knows Trusted Types, it goes through a
  // policy of our own that vouches for this one address and no other; a page whose
  // trusted-types directive does not name the policy refuses it, and the plain address
  // is left, which such a page, when it enforces Trusted Types, refuses in turn below.
  var datenAdresse = adresse(jahr + "/losung-" + monat + tag + ".js");
  function skriptAdresse() {
    var tt = window.trustedTypes;
    if (tt && typeof tt.createPolicy === "function") {
      try {
        return tt.createPolicy("vespera-losung", {
          createScriptURL: function (u) {
            return u === datenAdresse ? u : "";
          }
        }).createScriptURL(datenAdresse);
      } catch (e) {
        // No policy of that name allowed here.
      }
    }
    return datenAdresse;
  }
  try {
    var laden = document.createElement("script");
    laden.onload = geladen;
    laden.src = skriptAdresse();
    (document.head || document.documentElement).appendChild(laden);
  } catch (e) {
    // Trusted Types enforced without our policy: the elements keep what the page wrote.
  }
})();
)JS";

// The optional look of what the script shows: spacing and sizes only, no colours and no
// fonts (those come from the host site). Every selector inside :where(), so each rule has
// no specificity and loses against any rule of the host site, before or after it.
constexpr std::string_view kHeuteStil =
    R"CSS(/* Losung und Lehrtext des Tages: eine schlichte Grundgestaltung fuer losung-heute.js.
   Wahlweise einbinden:
     <link rel="stylesheet" href="https://IHRE-SEITE/losung/losung-heute.css">
   Jede Regel steht in :where(...) und hat damit die Spezifitaet 0: jede Regel der
   eigenen Seite geht vor, gleich in welcher Reihenfolge. Farben und Schriften kommen von
   der eigenen Seite. Browser ohne :where() lassen diese Regeln einfach weg. */
:where(.losung-heute) {
  margin: 0 0 1em;
}
:where(.losung-heute .losung-datum) {
  margin: 0 0 0.5em;
  font-weight: bold;
}
:where(.losung-heute .losung-vers) {
  margin: 0 0 0.75em;
  padding: 0;
}
:where(.losung-heute .losung-vers:last-child) {
  margin-bottom: 0;
}
:where(.losung-heute .losung-bezeichnung) {
  margin: 0 0 0.15em;
  font-size: 0.85em;
  letter-spacing: 0.03em;
}
:where(.losung-heute .losung-zitat) {
  margin: 0;
  padding: 0;
  border: 0;
}
:where(.losung-heute .losung-text) {
  margin: 0;
}
:where(.losung-heute .losung-stelle) {
  margin: 0.25em 0 0;
  font-size: 0.9em;
}
:where(.losung-heute .losung-quelle) {
  font-style: normal;
}
)CSS";

void Hex4(std::string& aus, std::uint32_t einheit)
{
    static constexpr char ziffern[] = "0123456789ABCDEF";
    aus += "\\u";
    for (int verschiebung = 12; verschiebung >= 0; verschiebung -= 4) {
        aus += ziffern[(einheit >> verschiebung) & 0xFu];
    }
}

// The next code point of `text` from `i` (advanced past it); U+FFFD for a malformed,
// overlong or surrogate sequence (one byte consumed).
char32_t NaechsterCodepoint(std::string_view text, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t laenge = 0;
    char32_t cp = 0;
    char32_t mindestens = 0;
    if ((b0 & 0xE0) == 0xC0) {
        laenge = 2;
        cp = b0 & 0x1Fu;
        mindestens = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3;
        cp = b0 & 0x0Fu;
        mindestens = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4;
        cp = b0 & 0x07u;
        mindestens = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + laenge > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k < laenge; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    if (cp < mindestens || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += laenge;
    return cp;
}

} // namespace

std::string HeuteSkriptBauen()
{
    return std::string(kHeuteSkript);
}

std::string HeuteStilBauen()
{
    return std::string(kHeuteStil);
}

std::string JsZeichenkette(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size() + 16);
    aus += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = NaechsterCodepoint(text, i);
        if (cp == '"' || cp == '\\') {
            aus += '\\';
            aus += static_cast<char>(cp);
        } else if (cp >= 0x20 && cp < 0x7F && cp != '<' && cp != '>') {
            aus += static_cast<char>(cp);
        } else if (cp <= 0xFFFF) {
            Hex4(aus, static_cast<std::uint32_t>(cp));
        } else {
            const std::uint32_t v = static_cast<std::uint32_t>(cp) - 0x10000u;
            Hex4(aus, 0xD800u + (v >> 10));
            Hex4(aus, 0xDC00u + (v & 0x3FFu));
        }
    }
    aus += '"';
    return aus;
}

} // namespace vespera
