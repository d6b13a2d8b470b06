#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using Command = std::function<QVariant(const QVariantList&)>;
using CommandMap = QMap<QString, Command>;

// A programming error in the command framework: a name collision or an unknown command.
class CommandError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Every command of every manager under its plain name.
class Commands {
 public:
  // Adds all of a manager's commands, or none if any name is taken already.
  void register_commands(const QString& manager_name, const CommandMap& commands);
  bool contains(const QString& name) const { return commands_.contains(name); }
  QStringList names() const { return commands_.keys(); }
  const Command& get(const QString& name) const;
  QVariant call(const QString& name, const QVariantList& args = {}) const { return get(name)(args); }

 private:
  CommandMap commands_;
};

// How actions and menus name what to run or test: a name with fixed arguments, or NOT, AND, OR of
// other specs. AND and OR stop at the first result that decides.
class CommandSpec {
 public:
  CommandSpec(const char* name) : CommandSpec(QString::fromUtf8(name)) {}  // NOLINT: specs read as names
  CommandSpec(const QString& name, QVariantList args = {});

  static CommandSpec NOT(CommandSpec spec);
  static CommandSpec AND(std::vector<CommandSpec> specs);
  static CommandSpec OR(std::vector<CommandSpec> specs);

  QVariant operator()(const Commands& commands) const;
  // Every command name it calls, nested ones included.
  QStringList command_names() const;
  // The called name and its fixed arguments; empty for NOT, AND and OR.
  const QString& name() const { return name_; }
  const QVariantList& args() const { return args_; }

 private:
  enum class Kind { Call, Not, And, Or };
  CommandSpec(Kind kind, std::vector<CommandSpec> children);

  Kind kind_ = Kind::Call;
  QString name_;
  QVariantList args_;
  std::shared_ptr<const std::vector<CommandSpec>> children_;
};

inline CommandSpec NOT(CommandSpec spec) { return CommandSpec::NOT(std::move(spec)); }
inline CommandSpec AND(std::vector<CommandSpec> specs) { return CommandSpec::AND(std::move(specs)); }
inline CommandSpec OR(std::vector<CommandSpec> specs) { return CommandSpec::OR(std::move(specs)); }
