#pragma once

#include <QByteArray>
#include <QMetaMethod>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>

class QObject;
struct QMetaObject;

// A call by name that names no method of that kind, or whose arguments do not convert.
class MetaInvokeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The method of `kind` declared by `type` itself (not its bases) with that name and as many
// parameters as arguments; invalid when there is none.
QMetaMethod find_method(const QMetaObject& type, QMetaMethod::MethodType kind, const QByteArray& name, int arg_count);

// Calls such a method of `object` directly, each argument converted to its parameter type, and
// returns its result (invalid for void). Throws MetaInvokeError.
QVariant invoke_by_name(QObject* object, const QMetaObject& type, QMetaMethod::MethodType kind, const QByteArray& name,
                        const QVariantList& args);
