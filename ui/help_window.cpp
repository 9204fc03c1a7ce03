/*
 * Shows the built-in help pages in a text browser with Contents, Back and Forward buttons. The
 * constructor registers the pages' resource and wires the buttons but loads no page; ShowContents
 * does that. The browser's own history drives Back and Forward.
 */
#include "ui/help_window.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "ui/control_names.hpp"

// The help pages sit in a resource of the static window library; the linker keeps them
// only when something names them.
static void InitHelpResource() {
  // The macro declares a function in the scope around it, so it must stand outside every
  // namespace; hence this helper before vornix::ui.
  Q_INIT_RESOURCE(help);
}

namespace vornix::ui {

QUrl HelpWindow::ContentsUrl() {
  return QUrl("qrc:/help/contents.html");
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitHelpResource();
  setObjectName(names::kHelpWindow);
  setWindowTitle(tr("Vornix Help"));
  resize(900, 650);

  auto* contents = new QPushButton(tr("&Contents"), this);
  contents->setObjectName("HelpContents");
  auto* back = new QPushButton(tr("&Back"), this);
  back->setObjectName("HelpBack");
  auto* forward = new QPushButton(tr("&Forward"), this);
  forward->setObjectName("HelpForward");

  browser_ = new QTextBrowser(this);
  browser_->setObjectName("HelpBrowser");
  browser_->setOpenLinks(true);
  // Links open inside this browser; none is passed on to the desktop.
  browser_->setOpenExternalLinks(false);
  // The wheel strings are shown whole, to be read and typed as they stand.
  browser_->document()->setDefaultStyleSheet("pre { font-size: 9pt; }");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);

  // No page has been visited yet; from here on the browser's signals set both states.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents, &QPushButton::clicked, this, [this] { browser_->setSource(ContentsUrl()); });
}

void HelpWindow::ShowContents() {
  browser_->setSource(ContentsUrl());
  show();
  // A window already open behind others is not brought forward by show() alone.
  raise();
  activateWindow();
}

}  // namespace vornix::ui
