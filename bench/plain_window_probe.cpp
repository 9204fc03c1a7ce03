// The floor for a cold start: a plain Qt window of about the main window's size and
// contents (200 styled labels, 38 buttons and a menu bar), built without any of the
// program's code, that quits at its first paint like the program's own probe.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>

#include "bench/first_paint.hpp"

namespace {

QFont Sans(int pixels, bool bold) {
  QFont font("DejaVu Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Plain");
  QMainWindow window;
  auto* client = new QWidget(&window);
  client->setAutoFillBackground(true);
  QPalette green = client->palette();
  green.setColor(QPalette::Window, QColor(0, 128, 0));
  client->setPalette(green);
  window.setCentralWidget(client);

  const QFont labelFont = Sans(11, false);
  for (int i = 0; i < 200; ++i) {
    auto* label = new QLabel(QString::number(i % 37), client);
    label->setGeometry(8 + (i % 20) * 42, 40 + (i / 20) * 38, 40, 20);
    label->setFont(labelFont);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, i % 3 == 0 ? QColor(255, 255, 0) : QColor(255, 255, 225));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
  }
  const QFont buttonFont = Sans(19, true);
  for (int i = 0; i < 38; ++i) {
    auto* button = new QPushButton(QString::number(i), client);
    button->setGeometry(8 + (i % 19) * 44, 420 + (i / 19) * 12, 40, 10);
    button->setFont(buttonFont);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, i % 2 == 0 ? QColor(255, 0, 0) : Qt::black);
    button->setPalette(palette);
  }
  for (const char* title : {"&File", "&View", "&Counter", "&Options", "&Help"}) {
    QMenu* menu = window.menuBar()->addMenu(title);
    for (int i = 0; i < 5; ++i) menu->addAction(QStringLiteral("Item %1").arg(i));
  }

  QuitAtFirstPaint firstPaint;
  window.installEventFilter(&firstPaint);
  window.resize(920, 446 + window.menuBar()->sizeHint().height());
  window.move(61, 133);
  window.show();
  return QApplication::exec();
}
