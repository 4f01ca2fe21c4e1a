#pragma once

// The browsers of the window (the preview and the test page) work with a profile of
// their own that keeps nothing on disk and caches nothing: a page written again shows
// at once, and the program leaves no browser data behind.

#include <QWebEngineProfile>

namespace vespera {

inline QWebEngineProfile* FluechtigesProfil(QObject* eltern)
{
    auto* profil = new QWebEngineProfile(eltern);
    profil->setHttpCacheType(QWebEngineProfile::NoCache);
    profil->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    return profil;
}

} // namespace vespera
