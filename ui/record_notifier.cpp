/*
 * Relays each notice of the record as a Qt signal from construction to destruction, so the record
 * must outlive it.
 */
#include "ui/record_notifier.hpp"

namespace vornix::ui {

RecordNotifier::RecordNotifier(const vornix::ScoredRecord& record, QObject* parent)
    : QObject(parent),
      record_(record),
      subscription_(
          record_.Subscribe([this](const RecordNotice& notice) { emit changed(notice); })) {}

RecordNotifier::~RecordNotifier() {
  record_.Unsubscribe(subscription_);
}

}  // namespace vornix::ui
