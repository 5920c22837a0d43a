// A browser page for the pages the plug-in writes: a private profile that keeps nothing and
// fetches nothing but local files, no script and no plug-in. The print job and the page
// window show pages through it.
#pragma once

class QObject;
class QWebEnginePage;
class QWebEngineProfile;

namespace ovhost {

// A profile of that kind, owned by `owner`; without a name, so off the record.
QWebEngineProfile* NewLocalProfile(QObject* owner);

// A page of that profile without script or plug-ins, owned by `parent`.
QWebEnginePage* NewLocalPage(QWebEngineProfile* profile, QObject* parent);

}  // namespace ovhost
