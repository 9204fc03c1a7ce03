#include "ui/wheel_dialog.hpp"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <limits>

#include "table/session.hpp"
#include "ui/accessibility.hpp"
#include "ui/command_runner.hpp"
#include "ui/control_names.hpp"
#include "ui/dialog_look.hpp"
#include "ui/qt_text.hpp"
#include "ui/table_layout.hpp"

namespace vornix::ui {

namespace {

// The custom strings are single-byte text (they go to the settings file as they are),
// so the edits take only characters that survive that round trip.
class SingleByteValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    for (const QChar c : input) {
      if (c.unicode() > 0xFF) return Invalid;
    }
    return Acceptable;
  }
};

struct Row {
  const char* radioName;
  const char* caption;
  int radioTop;
  int radioWidth;
  const char* editName;
  int editTop;
};

constexpr std::array<Row, 4> kRows = {{
    {"RadioButton1", QT_TRANSLATE_NOOP("vornix::ui::WheelDialog", "American"), 32, 97, "American",
     24},
    {"RadioButton2", QT_TRANSLATE_NOOP("vornix::ui::WheelDialog", "European"), 64, 97, "European",
     56},
    {"RadioButton3", QT_TRANSLATE_NOOP("vornix::ui::WheelDialog", "Custom A"), 96, 89, "ACustom",
     88},
    {"RadioButton4", QT_TRANSLATE_NOOP("vornix::ui::WheelDialog", "Custom E"), 128, 97, "ECustom",
     120},
}};

}  // namespace

WheelDialog::WheelDialog(vornix::Session& session, const CommandRunner& runner, QWidget* parent)
    : QDialog(parent), session_(session), runner_(runner) {
  setObjectName(names::kWheelDialog);
  setWindowTitle(tr("Roulette wheel"));
  setFont(TableFont(11, false));
  SetOuterSize(this, 816, 217);
  move(69, 237);

  ok_ = MakeOkButton(this, 352, 152);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  const QFont rowFont = TableFont(13, true);
  auto* validator = new SingleByteValidator(this);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const Row& row = kRows[i];
    const WheelKind kind = kWheelKinds[i];

    auto* edit = new QLineEdit(this);
    edit->setObjectName(row.editName);
    edit->setGeometry(104, row.editTop, 689, 24);
    edit->setFont(rowFont);
    edits_[i] = edit;

    auto* radio = new QRadioButton(tr(row.caption), this);
    radio->setObjectName(row.radioName);
    radio->setGeometry(8, row.radioTop, row.radioWidth, 17);
    radio->setFont(rowFont);
    FitCaption(radio);
    group_->addButton(radio, static_cast<int>(i));
    radios_[i] = radio;
    // An exclusive group reports toggled(true) only when the mark moves to a button,
    // so a click on the button that already carries it does nothing.
    connect(radio, &QRadioButton::toggled, this, [this, kind](bool on) {
      if (on && !syncing_) OnWheelChosen(kind);
    });

    if (kind == WheelKind::American || kind == WheelKind::European) {
      edit->setText(FromUtf8(session_.Wheel().WheelString(kind)));
      edit->setReadOnly(true);
      FitText(edit);
    } else {
      // No length limit: whatever the settings file brings must come back unchanged.
      edit->setMaxLength(std::numeric_limits<int>::max());
      edit->setValidator(validator);
      connect(edit, &QLineEdit::textChanged, this, [this, kind](const QString& text) {
        if (syncing_) return;
        session_.SetCustomWheel(kind, ToFileBytes(text));
      });
    }
  }

  // Focus order: OK, the four edits, then the radio buttons.
  QWidget* previous = ok_;
  for (QLineEdit* edit : edits_) {
    setTabOrder(previous, edit);
    previous = edit;
  }
  for (QRadioButton* radio : radios_) {
    setTabOrder(previous, radio);
    previous = radio;
  }
  ok_->setFocus();
  DescribeDialog(this);

  SyncFromSession();
}

void WheelDialog::SyncFromSession() {
  syncing_ = true;
  edits_[2]->setText(FromFileBytes(session_.Wheel().customA));
  edits_[3]->setText(FromFileBytes(session_.Wheel().customE));
  const std::optional<WheelKind> selected = session_.Wheel().selected;
  if (selected) {
    radios_[static_cast<std::size_t>(*selected)]->setChecked(true);
  } else if (QAbstractButton* marked = group_->checkedButton()) {
    // An exclusive group never lets its last mark go; start-up can leave none.
    group_->setExclusive(false);
    marked->setChecked(false);
    group_->setExclusive(true);
  }
  syncing_ = false;
}

void WheelDialog::OnWheelChosen(WheelKind kind) {
  runner_.Run([this, kind] { session_.ClickWheel(kind); });
  emit wheelSelected();
}

}  // namespace vornix::ui
