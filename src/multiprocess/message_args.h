#pragma once

#include "multiprocess/channel.h"
#include "params/enums.h"
#include "vlc_player/media.h"
#include "vlc_player/media_input.h"

#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

// Typed values to message arguments and back: the typed side of cmd_send and of the handlers.
namespace message_args {

template <class T, class = void>
struct is_program_enum : std::false_type {};
template <class T>
struct is_program_enum<T, std::void_t<decltype(EnumInfo<T>::name)>> : std::true_type {};

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

template <class T, class... Candidates>
inline constexpr bool is_one_of = (std::is_same_v<T, Candidates> || ...);

// The parameter types a handler may take (by value or by const reference). std::optional<T>
// receives the absent value as nullopt; QVariant receives any argument as it came.
template <class T>
constexpr bool is_receivable() {
  if constexpr (is_optional<T>::value) return is_receivable<typename T::value_type>();
  else
    return is_one_of<T, bool, int, qint64, double, QString, QSize, MediaInput, Media, QVariantMap, ChannelPair,
                     QVariant> ||
           is_program_enum<T>::value;
}

// What cmd_send takes besides: any integer, float, C strings and std::nullopt.
template <class T>
constexpr bool is_sendable() {
  if constexpr (is_optional<T>::value) return is_sendable<typename T::value_type>();
  else return is_receivable<T>() || std::is_integral_v<T> || is_one_of<T, float, const char*, char*, std::nullopt_t>;
}

template <class T>
QVariant to_arg(const T& value) {
  using V = std::decay_t<T>;
  static_assert(is_sendable<V>(), "this type cannot travel in a message");
  if constexpr (is_optional<V>::value) return value ? to_arg(*value) : QVariant();
  else if constexpr (std::is_same_v<V, std::nullopt_t>) return QVariant();
  else if constexpr (std::is_same_v<V, QVariant>) return value;
  else if constexpr (is_one_of<V, bool, int, double, QString, QSize, QVariantMap>) return QVariant(value);
  else if constexpr (is_one_of<V, const char*, char*>) return QVariant(QString::fromUtf8(value));
  else if constexpr (std::is_same_v<V, float>) return QVariant(double(value));
  else if constexpr (std::is_integral_v<V> && (std::is_signed_v<V> || sizeof(V) < sizeof(qint64)))
    return QVariant(qint64(value));
  else if constexpr (std::is_integral_v<V>)
    // The codec refuses values above the signed range.
    return QVariant::fromValue(static_cast<qulonglong>(value));
  else return QVariant::fromValue(value);
}

// The arguments of a message, each as to_arg makes it.
template <class... Args>
QVariantList to_list(const Args&... values) {
  return QVariantList{to_arg(values)...};
}

// The argument as a T, or nullopt when it is of another kind. Whole numbers convert between
// int and qint64 when they fit, and to double; a boolean counts as the whole number 0 or 1.
template <class T>
std::optional<T> from_arg(const QVariant& value) {
  const int type = value.userType();
  if constexpr (is_optional<T>::value) {
    if (!value.isValid()) return std::optional<T>(std::in_place, std::nullopt);
    std::optional<typename T::value_type> inner = from_arg<typename T::value_type>(value);
    if (!inner) return std::nullopt;
    return std::optional<T>(std::in_place, std::move(*inner));
  } else if constexpr (std::is_same_v<T, QVariant>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (type == QMetaType::Bool) return value.toBool();
    return std::nullopt;
  } else if constexpr (is_one_of<T, int, qint64>) {
    if (type != QMetaType::Bool && type != QMetaType::Int && type != QMetaType::LongLong) return std::nullopt;
    const qint64 number = value.toLongLong();
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) return std::nullopt;
    return T(number);
  } else if constexpr (std::is_same_v<T, double>) {
    if (type != QMetaType::Double && type != QMetaType::Int && type != QMetaType::LongLong) return std::nullopt;
    return value.toDouble();
  } else {
    if (type != qMetaTypeId<T>()) return std::nullopt;
    return value.value<T>();
  }
}

template <class... Params, class Call, std::size_t... I>
bool call_with_args(const QVariantList& args, Call& call, std::index_sequence<I...>) {
  std::tuple<std::optional<Params>...> values{from_arg<Params>(args[int(I)])...};
  if (!(std::get<I>(values).has_value() && ...)) return false;
  call(std::move(*std::get<I>(values))...);
  return true;
}

// Converts the arguments to the parameter types and calls; false, without calling, when their
// number or kinds do not fit.
template <class... Params, class Call>
bool call_with_args(const QVariantList& args, Call call) {
  static_assert((is_receivable<Params>() && ...), "a handler parameter has a type that cannot travel");
  if (args.size() != int(sizeof...(Params))) return false;
  return call_with_args<Params...>(args, call, std::index_sequence_for<Params...>{});
}

}  // namespace message_args
