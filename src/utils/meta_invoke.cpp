/*
 * Calls a signal or method of a QObject by its name, using Qt's meta-object data. invoke_by_name
 * looks the method up with find_method, converts the arguments to the parameter types, and then
 * calls it synchronously. A failed lookup or conversion throws before the call, so the target is
 * not run with part of its arguments.
 */
#include "utils/meta_invoke.h"

#include <QMetaObject>
#include <QObject>

#include <array>

namespace {

// QMetaMethod::invoke takes at most ten arguments.
constexpr int MAX_ARGS = 10;

QString describe(QMetaMethod::MethodType kind, const QByteArray& name, int arg_count) {
  const char* what = kind == QMetaMethod::Signal ? "signal" : "operation";
  return QStringLiteral("No %1 %2 with %3 arguments")
      .arg(QLatin1String(what), QString::fromLatin1(name))
      .arg(arg_count);
}

// Types of this program take only their own values or what a registered converter makes: Qt
// would turn any number into an enumeration, in range or not.
bool convert_argument(QVariant& value, int wanted) {
  if (value.userType() == wanted) return true;
  // Checked before convert, which would accept a plain number for an enumeration.
  if (wanted >= QMetaType::User && !QMetaType::hasRegisteredConverterFunction(value.userType(), wanted)) return false;
  return value.convert(wanted);
}

}  // namespace

QMetaMethod find_method(const QMetaObject& type, QMetaMethod::MethodType kind, const QByteArray& name, int arg_count) {
  // Starting at methodOffset skips inherited methods. A method with default arguments is listed
  // once per possible argument count, so comparing the count still finds shorter calls.
  for (int i = type.methodOffset(); i < type.methodCount(); ++i) {
    const QMetaMethod method = type.method(i);
    if (method.methodType() == kind && method.access() == QMetaMethod::Public && method.name() == name &&
        method.parameterCount() == arg_count)
      return method;
  }
  return {};
}

QVariant invoke_by_name(QObject* object, const QMetaObject& type, QMetaMethod::MethodType kind, const QByteArray& name,
                        const QVariantList& args) {
  const QMetaMethod method = find_method(type, kind, name, args.size());
  if (!method.isValid() || args.size() > MAX_ARGS)
    throw MetaInvokeError(describe(kind, name, args.size()).toStdString());

  // The generic arguments hold bare pointers into this list, so it must stay alive and unchanged
  // until invoke returns.
  QVariantList converted = args;
  std::array<QGenericArgument, MAX_ARGS> generic{};
  for (int p = 0; p < method.parameterCount(); ++p) {
    const int wanted = method.parameterType(p);
    // UnknownType means the parameter's type is not registered with the meta-type system, so
    // nothing can be converted to it.
    if (wanted == QMetaType::UnknownType || !convert_argument(converted[p], wanted))
      throw MetaInvokeError(
          QStringLiteral("Argument %1 of %2 does not convert to %3: %4")
              .arg(p + 1)
              .arg(QString::fromLatin1(name), QString::fromLatin1(method.parameterTypes().at(p)), args.at(p).toString())
              .toStdString());
    generic[p] = QGenericArgument(method.parameterTypes().at(p).constData(), converted[p].constData());
  }

  QVariant result;
  QGenericReturnArgument returned;
  if (method.returnType() != QMetaType::Void) {
    // Creates a default value of the return type, whose storage invoke then fills in.
    result = QVariant(method.returnType(), nullptr);
    returned = QGenericReturnArgument(method.typeName(), result.data());
  }
  // A direct call runs in the caller's thread, so the result is ready on return. Unused entries
  // are empty and end the argument list.
  method.invoke(object, Qt::DirectConnection, returned, generic[0], generic[1], generic[2], generic[3], generic[4],
                generic[5], generic[6], generic[7], generic[8], generic[9]);
  return result;
}
