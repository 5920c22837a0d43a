// The desktop host's main window.
#include "ovhost/main_window.h"

#include "ovhost/page_window.h"
#include "ovhost/plugin_call.h"
#include "ovhost/plugin_name.h"
#include "ovhost/tree_suggestion.h"
#include "ovpi/language_ids.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QStatusBar>
#include <QThread>
#include <QUrl>
#include <QTimer>

#include <optional>
#include <set>
#include <tuple>

namespace ovhost {

namespace {

// The host setting the plug-in takes its regional settings from: system, de-DE or en-US.
constexpr char kRegionalKey[] = "Regional";


const QString kTitle = QStringLiteral("ovhost");

// QString::toStdString encodes as UTF-8, so the trace and the loader get the text in that
// encoding.
std::string Utf8(const QString& text) { return text.toStdString(); }

// The size check comes first because text.size() - suffix.size() would wrap around for a text
// shorter than the suffix. For "Report.Connector" and ".Connector", the last ten characters are
// compared. An empty suffix matches every text.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Counts the calls into plug-ins on the stack, so that no command unloads a plug-in mid-call.
class CallDepth {
 public:
  // The count rises on construction and falls in the destructor on every exit from the scope, a
  // thrown exception included, so RunActive never sees a depth left over from a call that has
  // ended.
  explicit CallDepth(int& depth) : depth_(depth) { ++depth_; }
  ~CallDepth() { --depth_; }
  CallDepth(const CallDepth&) = delete;
  CallDepth& operator=(const CallDepth&) = delete;

 private:
  // A reference to the window's counter, so each guard must end before the window does; every
  // guard here lives only inside one block.
  int& depth_;
};

}  // namespace

// The guard's block closes before the failure is reported, so the depth counts only the plug-in
// call itself and not the error dialog that may follow it.
template <typename Call>
void MainWindow::CallPlugIns(const QString& what, Call&& call) {
  std::optional<QString> failure;
  {
    CallDepth depth(plugInCallDepth_);
    failure = FailureOf(std::forward<Call>(call));
  }
  if (failure) ReportFailure(what, *failure);
}

// The initialisers depend on the field order in the class. trace_ reads settings_, actions_ takes
// settings_ and trace_, and application_ takes actions_. Declared in another order, they would be
// handed empty pointers. actions_ gets ShowPage as its way to open a page the plug-in wrote.
MainWindow::MainWindow(std::shared_ptr<HostSettings> settings, std::shared_ptr<PlugInLoader> loader,
                       HostDialogs dialogs, QWidget* parent)
    : QMainWindow(parent),
      settings_(std::move(settings)),
      loader_(std::move(loader)),
      dialogs_(std::move(dialogs)),
      trace_(std::make_shared<TraceLog>(settings_->TraceFile())),
      actions_(std::make_shared<HostActions>(settings_, trace_, SteadyNow,
                                             [this](const QString& page) { return ShowPage(page); })),
      application_(std::make_shared<HostApplication>(actions_)) {
  setWindowTitle(kTitle);
  resize(1000, 700);
  // Owned by this window through Qt's parent, and made central so plug-in controls fill the client
  // area.
  area_ = new QWidget(this);
  area_->setObjectName(QStringLiteral("plugInArea"));
  setCentralWidget(area_);
  // The filter lets eventFilter see the area's resizes and pass them to plug-ins as weResize.
  area_->installEventFilter(this);
  // Built only after area_ exists, since the form places plug-in controls in it.
  form_ = std::make_shared<HostForm>(area_, loader_, trace_);
  // The queue decides whether it must wait by calling RunActive. A command that fails is shown
  // through ReportFailure. This window owns the queue as its Qt parent.
  commands_ = new DeferredCommands([this] { return RunActive(); },
                                   [this](const QString& name, const QString& error) { ReportFailure(name, error); },
                                   this);
  // The translation follows the stored language before the menus are made, so their tr() captions
  // already come in that language.
  qtTranslation_.Follow(settings_->LanguageId());
  CreateMenus();
  CreateStatusBar();
  // The connections come after CreateStatusBar because their handlers use progressText_ and
  // progressIndicator_.
  ConnectHostSignals();
  trace_->Write("host", "ovhost started with the settings " + Utf8(settings_->SettingsFile()));
  // ShowProblem traces each problem that the settings met while loading and adds it to the list.
  for (const QString& problem : settings_->Problems()) ShowProblem(problem);
  // Shown as a problem, so that the next one does not hide it for good: a mistyped --settings
  // would otherwise go unnoticed.
  if (!settings_->MissingFileNote().isEmpty()) ShowProblem(settings_->MissingFileNote());
}

// The filter is removed first. Qt deletes the area only after this body has run, so its events
// must not reach a window that is already half destroyed.
MainWindow::~MainWindow() {
  area_->removeEventFilter(this);
  // Cleared so that no waiting command runs against plug-ins that are being unloaded.
  commands_->Clear();
  // Controls first, while the area they sit in still exists; then the connectors, while the
  // application they hold still answers.
  form_->UnloadAll();
  connectors_.clear();
}

void MainWindow::CreateMenus() {
  CreateFileMenu();
  CreateLanguageMenu();
  CreateRegionalMenu();
}

void MainWindow::RebuildMenus() {
  // Menus speak the language they were made in: made again, they speak the one now in force.
  // Gone once the command that asked for this has ended; nameless until then, so that nothing
  // finds them by name.
  for (QAction* action : menuBar()->actions()) {
    // Only menu-bar entries that carry a submenu are menus; any other action is left to
    // menuBar()->clear().
    QMenu* menu = action->menu();
    if (menu == nullptr) continue;
    for (QAction* item : menu->actions()) item->setObjectName(QString());
    menu->deleteLater();
  }
  menuBar()->clear();
  // Each CreateMenus call makes new action groups parented to this window. Without this step, the
  // old groups would pile up with every rebuild.
  for (QActionGroup* group : {languages_, regionals_}) {
    if (group != nullptr) group->deleteLater();
  }
  CreateMenus();
}

void MainWindow::CreateFileMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  QAction* update = file->addAction(tr("&Update"), this, [this] { RequestUpdate(); });
  update->setObjectName(QStringLiteral("actionUpdate"));
  update->setShortcut(QKeySequence::Refresh);
  QAction* insights = file->addAction(tr("&Insights"), this, [this] { RequestInsights(); });
  insights->setObjectName(QStringLiteral("actionInsights"));
  file->addSeparator();
  // Each row holds the ovpi key, the caption, the object name and the shortcut of one report
  // command. The list of tuples ends with the loop, so each lambda copies its key through an
  // init-capture.
  for (const auto& [key, caption, objectName, shortcut] :
       {std::tuple{ovpi::kKeySavePage, tr("&Save page..."), "actionSavePage", QKeySequence(QKeySequence::Save)},
        std::tuple{ovpi::kKeySavePdf, tr("Save as PD&F..."), "actionSavePdf", QKeySequence()},
        std::tuple{ovpi::kKeyExportSpreadsheet, tr("&Export for spreadsheet..."), "actionExportSpreadsheet",
                   QKeySequence()}}) {
    QAction* action = file->addAction(caption, this, [this, key = key] { RequestReportFile(key); });
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(shortcut);
  }
  QAction* print = file->addAction(tr("&Print..."), this, [this] { RequestPrint(); });
  print->setObjectName(QStringLiteral("actionPrint"));
  print->setShortcut(QKeySequence::Print);
  file->addSeparator();
  QAction* tree = file->addAction(tr("&Dictation tree..."), this, [this] { RequestDictationTreeChoice(); });
  tree->setObjectName(QStringLiteral("actionDictationTree"));
  QAction* folder = file->addAction(tr("Open &reports folder"), this, [this] { OpenReportsFolder(); });
  folder->setObjectName(QStringLiteral("actionOpenReportsFolder"));
  file->addSeparator();
  // close() goes through closeEvent, so a quit asked for during a run waits like any other
  // command.
  QAction* quit = file->addAction(tr("&Quit"), this, [this] { close(); });
  quit->setObjectName(QStringLiteral("actionQuit"));
  quit->setShortcut(QKeySequence::Quit);
}

void MainWindow::CreateLanguageMenu() {
  QMenu* language = menuBar()->addMenu(tr("&Language"));
  // A QActionGroup is exclusive by default, so checking one language unchecks the other.
  languages_ = new QActionGroup(this);
  for (const auto& [id, name, objectName] :
       {std::tuple{ovpi::kGermanLanguageId, tr("&German"), "actionLanguageGerman"},
        std::tuple{ovpi::kEnglishLanguageId, tr("&English"), "actionLanguageEnglish"}}) {
    QAction* action = language->addAction(name, this, [this, languageId = id] { RequestLanguage(languageId); });
    action->setObjectName(QString::fromLatin1(objectName));
    action->setCheckable(true);
    // ShowLanguageChoice compares this id with the stored language to set the check mark.
    action->setData(id);
    languages_->addAction(action);
  }
  // The check mark comes from the stored setting and not from the last click.
  ShowLanguageChoice();
}

void MainWindow::CreateRegionalMenu() {
  QMenu* regional = menuBar()->addMenu(tr("&Regional settings"));
  regionals_ = new QActionGroup(this);
  for (const auto& [value, name, objectName] :
       {std::tuple{QStringLiteral("system"), tr("As the &system says (the language's where it says nothing)"),
                   "actionRegionalSystem"},
        std::tuple{QStringLiteral("de-DE"), tr("German (&Germany)"), "actionRegionalGerman"},
        std::tuple{QStringLiteral("en-US"), tr("English (&United States)"), "actionRegionalEnglish"}}) {
    // The choice is copied into the lambda because the tuple list ends with the loop.
    QAction* action = regional->addAction(name, this, [this, choice = value] { RequestRegional(choice); });
    action->setObjectName(QString::fromLatin1(objectName));
    action->setCheckable(true);
    action->setData(value);
    regionals_->addAction(action);
  }
  ShowRegionalChoice();
}

void MainWindow::ShowRegionalChoice() {
  // A missing setting counts as "system". The value is trimmed before the compare, so a stored
  // "en-US " still checks the English entry. Any value not in the menu leaves no entry checked.
  const QString chosen = settings_->PlugInSetting(QString::fromLatin1(kRegionalKey)).value_or(QStringLiteral("system"));
  for (QAction* action : regionals_->actions()) action->setChecked(action->data().toString() == chosen.trimmed());
}

void MainWindow::RequestRegional(const QString& choice) {
  RequestCommand(tr("Regional settings"), [this, choice] { SwitchRegional(choice); });
}

void MainWindow::SwitchRegional(const QString& choice) {
  // Saved before the question, so the choice holds whether or not the user reloads now.
  settings_->setPlugInSetting(QString::fromLatin1(kRegionalKey), choice);
  SaveSettings();
  ShowRegionalChoice();
  // With no control loaded, the next load picks the setting up, so there is nothing to ask.
  if (form_->ControlCount() == 0) return;
  // The plug-in takes its regional settings when its control starts.
  const bool reload = dialogs_.askYesNo(
      this, tr("Regional settings"),
      tr("Dates and numbers follow the new regional settings once the plug-in's control is loaded again. "
         "Reload it now?"));
  if (!reload) return;
  // QueryUnload followed by Load has the plug-in drop its control and load it again, and the
  // control then reads the new setting.
  RaiseWindowEvent(ovpi::weQueryUnload, "weQueryUnload");
  RaiseWindowEvent(ovpi::weLoad, "weLoad");
}

void MainWindow::CreateStatusBar() {
  // Permanent widgets, so that status messages do not hide the progress.
  progressText_ = new QLabel(this);
  progressText_->setObjectName(QStringLiteral("progressText"));
  progressIndicator_ = new QProgressBar(this);
  progressIndicator_->setObjectName(QStringLiteral("progressIndicator"));
  progressIndicator_->setRange(0, 0);  // busy: the plug-ins tell their progress by text only
  progressIndicator_->setMaximumWidth(120);
  statusBar()->addPermanentWidget(progressText_);
  statusBar()->addPermanentWidget(progressIndicator_);
  // Both stay hidden until progressStarted shows them; progressCleared hides them again.
  progressText_->hide();
  progressIndicator_->hide();
}

void MainWindow::ConnectHostSignals() {
  // The trace could not be opened, so this problem reaches the user only through the status bar
  // and its tool tip.
  connect(trace_.get(), &TraceLog::openFailed, this, [this](const QString& message) { ShowProblem(message); });
  connect(actions_.get(), &HostActions::progressStarted, this, [this](const QString& text) {
    progressText_->setText(text);
    progressText_->show();
    progressIndicator_->show();
  });
  // Unlike a start, a change of text also serves the event pump, once for each change.
  connect(actions_.get(), &HostActions::progressTextChanged, this, [this](const QString& text) {
    progressText_->setText(text);
    progressText_->show();
    eventPump_.Serve();
  });
  connect(actions_.get(), &HostActions::progressCleared, this, [this] {
    progressText_->clear();
    progressText_->hide();
    progressIndicator_->hide();
  });
  // A warning the plug-in traced itself goes straight into the list, without being written to the
  // trace a second time.
  connect(actions_.get(), &HostActions::warningTraced, this, [this](const QString& warning) { AddProblem(warning); });
  connect(actions_.get(), &HostActions::documentWritten, this, [this](const QString& path) {
    // The path is collected only while WriteReportFile waits for a plug-in command; the notice is
    // shown in every case.
    if (writtenDuringCommand_ != nullptr) writtenDuringCommand_->append(path);
    ShowNotice(WrittenNotice(path));
  });
  connect(application_.get(), &HostApplication::plugInControlFailed, this, [this](const QString& name) {
    ShowProblem(tr("The plug-in %1 could not place its control; the trace %2 tells why")
                    .arg(name, QDir::toNativeSeparators(trace_->Path())));
  });
  connect(commands_, &DeferredCommands::waitingChanged, this, [this](const QStringList& names) {
    // An empty list means nothing waits any more, so the status bar goes back to the latest notice
    // or the problem summary.
    if (names.isEmpty()) {
      ShowProblems();
    } else {
      statusBar()->showMessage(tr("Waiting for the plug-in to finish: %1").arg(names.join(QStringLiteral(", "))));
    }
  });
}

void MainWindow::LoadPlugIns() {
  const QString directory = settings_->PlugInDirectory();
  const DirectoryLoad load = loader_->LoadDirectory(Utf8(directory));
  // An error about the directory does not stop the loading: any libraries in the result are still
  // handled.
  if (!load.error.empty()) ShowProblem(QString::fromStdString(load.error));
  for (const std::string& shared : load.sharedIds) ShowProblem(QString::fromStdString(shared));
  // A connector that several libraries claim starts once, from the first that creates it.
  std::set<std::string> connectorIds;
  for (const PlugInLibrary& library : load.libraries) {
    if (!library.error.empty()) {
      ShowProblem(QString::fromStdString(library.error));
      continue;
    }
    std::string ids;
    // The identifiers are joined for the trace, for example "A, B".
    for (const auto& id : library.programIds) ids += (ids.empty() ? "" : ", ") + id;
    trace_->Write("host", "loaded " + library.filePath + " version " + std::to_string(library.version.major) +
                              '.' + std::to_string(library.version.minor) + '.' +
                              std::to_string(library.version.revision) + ": " + ids);
    for (const auto& id : library.programIds) {
      // insert().second is false for a duplicate, so a second library that lists "X.Connector"
      // starts nothing.
      if (EndsWith(id, ovpi::kConnectorSuffix) && connectorIds.insert(id).second) StartConnector(id);
    }
  }
  // The test counts connectors that started, not libraries. A directory whose connectors all
  // failed also gets this message, unless the directory itself already reported an error.
  if (load.error.empty() && connectors_.empty()) {
    ShowProblem(tr("No plug-in found in %1").arg(QDir::toNativeSeparators(directory)));
  }
}

void MainWindow::StartConnector(const std::string& programId) {
  CreatedObject created = loader_->Create(programId);
  if (!created.error.empty()) {
    ShowProblem(QString::fromStdString(created.error));
    return;
  }
  // An empty plugIn means the created object is no ovpi::IPlugin, so it cannot be started as a
  // connector.
  const std::shared_ptr<ovpi::IPlugin> connector = created.object.plugIn;
  if (!connector) {
    ShowProblem(tr("%1 is not a connector").arg(QString::fromStdString(programId)));
    return;
  }
  // This uses the same depth guard as CallPlugIns, but a failure here becomes a status-bar problem
  // instead of an error dialog, and the connector is not kept.
  std::optional<QString> failure;
  {
    CallDepth depth(plugInCallDepth_);
    failure = FailureOf([&] { connector->ApplicationStart(application_); });
  }
  if (failure) {
    ShowProblem(tr("%1 failed to start: %2").arg(QString::fromStdString(programId), *failure));
    return;
  }
  // Only connectors that started are kept. They stay until the destructor clears them, after the
  // controls have been unloaded.
  connectors_.push_back(connector);
  trace_->Write("host", "started " + programId + " (" + PlugInNameOf(connector) + ')');
}

bool MainWindow::RunActive() const {
  // Any one of three cases is enough: a progress is open, a plug-in call is on the stack, or a
  // nested event loop runs. The main loop alone counts as level 1, so a modal dialog raises the
  // level to 2.
  return actions_->ProgressActive() || plugInCallDepth_ > 0 || QThread::currentThread()->loopLevel() > 1;
}

// Every menu command passes through this queue, which holds it back while RunActive is true.
void MainWindow::RequestCommand(const QString& name, std::function<void()> command) {
  commands_->Request(name, std::move(command));
}

void MainWindow::RequestLanguage(std::int32_t languageId) {
  RequestCommand(tr("Language"), [this, languageId] { SwitchLanguage(languageId); });
}

void MainWindow::RequestUpdate() {
  // Update and Insights go to the form's event source; the language change goes to the
  // application's.
  RequestCommand(tr("Update"), [this] { RaiseAction(*form_->FormEvents(), ovpi::aeUpdate, ovpi::kKeyUpdate); });
}

void MainWindow::RequestInsights() {
  RequestCommand(tr("Insights"), [this] { RaiseAction(*form_->FormEvents(), ovpi::aeCommand, ovpi::kKeyInsights); });
}

void MainWindow::RequestDictationTreeChoice() {
  RequestCommand(tr("Dictation tree"), [this] { ChooseDictationTree(); });
}

// Steps in order: the setting is saved, Qt's own texts follow, the menus are remade in the new
// language, and then plug-ins hear of the change through aeChanged with the language key.
void MainWindow::SwitchLanguage(std::int32_t languageId) {
  settings_->setLanguageId(languageId);
  SaveSettings();
  qtTranslation_.Follow(languageId);
  RebuildMenus();
  RaiseAction(*application_->ApplicationEvents(), ovpi::aeChanged, ovpi::kKeyLanguage);
  // With no control loaded there are no captions already shown, so there is nothing to ask.
  if (form_->ControlCount() == 0) return;
  // Texts fetched from now on follow the language; the captions already shown change only
  // when the control is built again.
  const bool reload = dialogs_.askYesNo(
      this, tr("Language"),
      tr("Captions already shown keep their language until the plug-in's control is loaded again. "
         "Reload it now?"));
  if (!reload) return;
  RaiseWindowEvent(ovpi::weQueryUnload, "weQueryUnload");
  RaiseWindowEvent(ovpi::weLoad, "weLoad");
}

void MainWindow::ChooseDictationTree() {
  const QString chosen = dialogs_.chooseDirectory(this, settings_->DictationTreeDirectory());
  // An empty result is a cancelled dialog, and the tree stays as it was.
  if (chosen.isEmpty()) return;
  // cleanPath drops a trailing separator and resolves "..", so "/data/tree/" and "/data/x/../tree"
  // both become "/data/tree".
  const std::optional<QString> tree = ConfirmedTree(QDir::cleanPath(chosen));
  if (!tree) {
    ShowNotice(tr("The dictation tree stays %1").arg(QDir::toNativeSeparators(settings_->DictationTreeDirectory())));
    return;
  }
  // The settings may refuse the folder. Their message is then shown, and nothing is saved or
  // announced to plug-ins.
  if (const QString refused = settings_->setDictationTreeDirectory(*tree); !refused.isEmpty()) {
    ShowProblem(refused);
    return;
  }
  SaveSettings();
  // Plug-ins hear of the new tree only after it has been saved.
  RaiseAction(*form_->FormEvents(), ovpi::aeChanged, ovpi::kKeyDictationTree);
}

std::optional<QString> MainWindow::ConfirmedTree(const QString& chosen) {
  // A Tree is taken without a question. An Offer asks about the tree offered first and, if
  // refused, about the folder chosen. Any other kind asks only about the folder chosen.
  const TreeSuggestion suggestion = SuggestedTree(chosen);
  if (suggestion.kind == TreeSuggestion::Kind::Tree) return chosen;
  const QString title = tr("Dictation tree");
  const QString shown = QDir::toNativeSeparators(chosen);
  // A No to the offer falls through to the second question.
  if (suggestion.kind == TreeSuggestion::Kind::Offer &&
      dialogs_.askYesNo(this, title,
                        tr("%1 is no dictation tree: it holds no folder %2.\n\nThe dictation tree is probably %3. "
                           "Take that one?")
                            .arg(shown, QLatin1String(kLogFolderName), QDir::toNativeSeparators(suggestion.offer)))) {
    return suggestion.offer;
  }
  // The folder may still become a tree (a share not yet filled): the user decides.
  if (dialogs_.askYesNo(this, title,
                        tr("%1 holds no folder %2, so an evaluation finds no logs there. "
                           "Take it as the dictation tree all the same?")
                            .arg(shown, QLatin1String(kLogFolderName)))) {
    return chosen;
  }
  // Both questions were answered No, or the only one asked was, so the tree stays.
  return std::nullopt;
}

bool MainWindow::ShowPage(const QString& path) {
  // One window for the pages, brought forward with each new one.
  if (pageWindow_ == nullptr) {
    pageWindow_ = new PageWindow(dialogs_, this);
    pageWindow_->setWindowFlag(Qt::Window);  // a window of its own, not a part of this one
  }
  pageWindow_->ShowPage(path);
  pageWindow_->show();
  pageWindow_->raise();
  trace_->Write("host", "show the page " + Utf8(path));
  ShowNotice(tr("The page is shown in its own window: %1").arg(QDir::toNativeSeparators(path)));
  // Always true, as the page window is open by the time this returns.
  return true;
}

void MainWindow::OpenReportsFolder() {
  const QString directory = settings_->OutputDirectory();
  const QString shown = QDir::toNativeSeparators(directory);
  // Created as for a run, so that the folder opens before the first report, too.
  if (!QDir().mkpath(directory)) {
    ShowProblem(tr("The reports folder %1 cannot be created").arg(shown));
    return;
  }
  trace_->Write("host", "open the reports folder " + Utf8(directory));
  // A false result from openFolder means no file manager started, and the folder is left unopened.
  if (!dialogs_.openFolder(QUrl::fromLocalFile(directory))) {
    ShowProblem(tr("The reports folder %1 could not be opened: no file manager started").arg(shown));
  }
}

void MainWindow::SaveSettings() {
  // An empty string means the settings were saved.
  if (const QString error = settings_->Save(); !error.isEmpty()) ShowProblem(error);
}

void MainWindow::ShowLanguageChoice() {
  // A stored id that is in no entry leaves both entries unchecked.
  for (QAction* action : languages_->actions()) action->setChecked(action->data().toInt() == settings_->LanguageId());
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first show posts the load; later shows, such as a restore after minimising, raise no
  // second weLoad.
  if (loadRaised_) return;
  loadRaised_ = true;
  // Posted, so that plug-ins hear of the load once the window is on the screen.
  QTimer::singleShot(0, this, [this] {
    // The load waits in the queue like any command. loadSent_ is set before the event is raised,
    // so resizes caused while plug-ins handle the load already reach them.
    RequestCommand(tr("Load"), [this] {
      loadSent_ = true;
      RaiseWindowEvent(ovpi::weLoad, "weLoad");
    });
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The first close during a run is refused and queued as "Quit". When that command runs,
  // closeApproved_ lets the second close go through without asking the queue again.
  if (!closeApproved_ && commands_->MustWait()) {
    event->ignore();
    RequestCommand(tr("Quit"), [this] {
      closeApproved_ = true;
      close();
    });
    return;
  }
  PrepareClose();
  event->accept();
}

void MainWindow::PrepareClose() {
  // Nothing that waited matters once the window goes.
  commands_->Clear();
  // Plug-ins hear QueryUnload while their controls still exist, and only then are the controls
  // unloaded.
  RaiseWindowEvent(ovpi::weQueryUnload, "weQueryUnload");
  form_->UnloadAll();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Plug-ins hear of resizes only of a window they have heard being loaded.
  if (watched == area_ && event->type() == QEvent::Resize && loadSent_) RaiseWindowEvent(ovpi::weResize, "weResize");
  return QMainWindow::eventFilter(watched, event);
}

// The event carries the form so plug-ins can place or change controls on it, and it is traced
// before the call.
void MainWindow::RaiseWindowEvent(std::int32_t eventCode, const char* eventName) {
  ovpi::WindowEvent event;
  event.eEventCode = eventCode;
  event.eWindowType = ovpi::wiMain;
  event.extendableForm = form_;
  trace_->Write("host", std::string("window event wiMain:") + eventName);
  // The event is captured by reference, which holds because CallPlugIns runs the call before it
  // returns.
  CallPlugIns(tr("The window event %1").arg(QString::fromLatin1(eventName)),
              [&] { application_->ApplicationEvents()->RaiseWindowEvent(event); });
}

void MainWindow::RaiseAction(ovpi::EventSource& events, std::int32_t eventCode, std::string_view key) {
  trace_->Write("host", "action event " + std::to_string(eventCode) + ' ' + std::string(key));
  // The key is converted with its length given, as a string_view need not end in a null byte.
  CallPlugIns(tr("The command %1").arg(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()))),
              [&] { events.RaiseActionEvent(ovpi::ActionEvent{eventCode, ovpi::wiMain, std::string(key)}); });
}

void MainWindow::ShowProblem(const QString& message) {
  // Traced here. AddProblem alone is for a warning that is already in the trace.
  trace_->Write("host", Utf8(message));
  AddProblem(message);
}

void MainWindow::AddProblem(const QString& problem) {
  problems_.Add(problem);
  // Clearing the notice lets ShowProblems put this problem on the status bar.
  notice_.clear();
  ShowProblems();
}

void MainWindow::ShowNotice(const QString& notice) {
  trace_->Write("host", Utf8(notice));
  notice_ = notice;
  statusBar()->showMessage(notice);
}

void MainWindow::ShowProblems() {
  // The trace holds every problem; without one, the status bar's tool tip is the only place.
  const QString whereAll = trace_->Failed() ? tr("point here to see them all")
                                            : tr("see the trace %1").arg(QDir::toNativeSeparators(trace_->Path()));
  // The latest news wins: a notice given after the last problem stays.
  statusBar()->showMessage(notice_.isEmpty() ? problems_.Summary(whereAll) : notice_);
  // The tool tip lists every problem, one per line, the latest last.
  statusBar()->setToolTip(problems_.All().join(u'\n'));
}

// A failure does not go into the problem list. It is traced, shown on the status bar and shown in
// an error dialog, for example "The window event weLoad failed: …".
void MainWindow::ReportFailure(const QString& what, const QString& error) {
  const QString message = tr("%1 failed: %2").arg(what, error);
  trace_->Write("host", Utf8(message));
  statusBar()->showMessage(message);
  dialogs_.showError(this, kTitle, message);
}

}  // namespace ovhost
