/*
 * Supplies the scroll-bar colour script as text and installs it into a web page.
 * RollbalkenFunktion returns only the definition, so callers that embed it in their own scripts,
 * as the preview update does, call vesperaRollbalken themselves. RollbalkenstilEinrichten appends
 * that call and registers the result with the page, so the engine runs it in each frame once its
 * document is ready.
 */
#include "vorschau/Rollbalkenstil.h"

#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace vespera {

namespace {

// The classic scroll bar's parts: face (thumb and buttons) with light edges top-left and
// dark edges bottom-right, the track, and arrows on the buttons. A colour that is not
// given falls back as in the classic browsers: face and track from the base colour. The
// modern pages' "scrollbar-color: THUMB TRACK" gives face and track.
const char* const Funktion = R"js(function vesperaRollbalken(d) {
  var alt = d.getElementById('vespera-rollbalken');
  if (alt) alt.parentNode.removeChild(alt);
  var text = '';
  var stile = d.getElementsByTagName('style');
  for (var i = 0; i < stile.length; i++) text += stile[i].textContent;
  var f = {}, re = /scrollbar-([a-z0-9]+)-color\s*:\s*"?(#[0-9a-fA-F]{6})"?/g, m;
  while ((m = re.exec(text))) f[m[1]] = m[2];
  // The modern pages name thumb and track in the standard property.
  var sc = /scrollbar-color\s*:\s*(#[0-9a-fA-F]{6})\s+(#[0-9a-fA-F]{6})/.exec(text);
  if (sc) { f.face = f.face || sc[1]; f.track = f.track || sc[2]; }
  if (!Object.keys(f).length) return;
  function heller(farbe) {
    var n = parseInt(farbe.substr(1), 16), r = n >> 16, g = (n >> 8) & 255, b = n & 255;
    function h(k) { return Math.round(k + (255 - k) / 2).toString(16).padStart(2, '0'); }
    return '#' + h(r) + h(g) + h(b);
  }
  var face = f.face || f.base || '#f0f0f0';
  var track = f.track || (f.base ? heller(f.base) : '#f8f8f8');
  var pfeil = f.arrow || '#000000';
  var hell = f.highlight || '#ffffff', licht = f['3dlight'] || hell;
  var schatten = f.shadow || '#a0a0a0', dunkel = f.darkshadow || '#404040';
  function bild(punkte) {
    var svg = '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">' +
              '<polygon fill="' + pfeil + '" points="' + punkte + '"/></svg>';
    return 'url("data:image/svg+xml,' + encodeURIComponent(svg) + '")';
  }
  var teil = 'background-color:' + face + ';border-style:solid;border-width:1px;' +
             'border-color:' + licht + ' ' + dunkel + ' ' + dunkel + ' ' + licht + ';' +
             'box-shadow:inset -1px -1px ' + schatten + ',inset 1px 1px ' + hell + ';';
  var css = '::-webkit-scrollbar{width:16px;height:16px;background-color:' + track + '}' +
    '::-webkit-scrollbar-track{background-color:' + track + '}' +
    '::-webkit-scrollbar-corner{background-color:' + face + '}' +
    '::-webkit-scrollbar-thumb{' + teil + '}' +
    '::-webkit-scrollbar-button:single-button{display:block;width:16px;height:16px;' + teil +
    'background-repeat:no-repeat;background-position:center}' +
    '::-webkit-scrollbar-button:single-button:vertical:decrement{background-image:' + bild('4,10 8,6 12,10') + '}' +
    '::-webkit-scrollbar-button:single-button:vertical:increment{background-image:' + bild('4,6 8,10 12,6') + '}' +
    '::-webkit-scrollbar-button:single-button:horizontal:decrement{background-image:' + bild('10,4 6,8 10,12') + '}' +
    '::-webkit-scrollbar-button:single-button:horizontal:increment{background-image:' + bild('6,4 10,8 6,12') + '}';
  var s = d.createElement('style');
  s.id = 'vespera-rollbalken';
  s.textContent = css;
  (d.head || d.documentElement).appendChild(s);
})js";

} // namespace

QString RollbalkenFunktion()
{
    // fromLatin1 maps each byte to one character, which matches the script only while its text
    // stays ASCII.
    return QString::fromLatin1(Funktion);
}

void RollbalkenstilEinrichten(QWebEnginePage* seite)
{
    QWebEngineScript skript;
    skript.setName(QStringLiteral("vespera-rollbalken"));
    // The definition alone does nothing, so the appended call runs it once against the frame's own
    // document.
    skript.setSourceCode(RollbalkenFunktion() + QStringLiteral("\nvesperaRollbalken(document);"));
    // At DocumentReady the style elements the script reads are already parsed. Earlier, it would
    // find no colours and return without adding a style.
    skript.setInjectionPoint(QWebEngineScript::DocumentReady);
    // Without this only the top page would get the style, and the pages inside its frames would
    // keep the engine's default scroll bars.
    skript.setRunsOnSubFrames(true);
    // MainWorld defines vesperaRollbalken in the page's own JavaScript context rather than in an
    // isolated one.
    skript.setWorldId(QWebEngineScript::MainWorld);
    // Inserting into the page's script collection applies the script to every later load of that
    // page, not just to the current document.
    seite->scripts().insert(skript);
}

} // namespace vespera
