#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariant>

// The window marks some of its widgets with properties of their own (QObject's dynamic
// properties): a bet label's catalogue index, a caption sized to its text. Reading one
// through QObject::property() first searches every property the widget's classes declare,
// some seventy names for a label; a start reads such marks on a few hundred widgets.
namespace vornix::ui {

// Whether `object` was given a property of its own called `name`.
inline bool HasOwnProperty(const QObject* object, const char* name) {
  const QList<QByteArray> own = object->dynamicPropertyNames();
  for (const QByteArray& given : own) {
    if (given == name) return true;
  }
  return false;
}

// The property of its own called `name`, or an invalid QVariant when it has none.
inline QVariant OwnProperty(const QObject* object, const char* name) {
  return HasOwnProperty(object, name) ? object->property(name) : QVariant();
}

}  // namespace vornix::ui
