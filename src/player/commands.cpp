/*
 * Keeps the table of commands by name and evaluates specs against it. A spec is a small tree: a
 * leaf calls one command with its fixed arguments, and Not, And and Or nodes combine their
 * children's results as booleans. Specs store names only, so an unknown name throws when its leaf
 * is evaluated, not when the spec is built; command_names allows an earlier check.
 */
#include "player/commands.h"

void Commands::register_commands(const QString& manager_name, const CommandMap& commands) {
  QStringList collisions;
  for (auto it = commands.begin(); it != commands.end(); ++it)
    if (commands_.contains(it.key())) collisions.append(it.key());
  if (!collisions.isEmpty())
    throw CommandError(QStringLiteral("%1 has conflicting commands: %2")
                           .arg(manager_name, collisions.join(QStringLiteral(", ")))
                           .toStdString());
  // QMap::insert would silently replace a command of the same name, which is why all collisions
  // are gathered and refused first.
  for (auto it = commands.begin(); it != commands.end(); ++it) commands_.insert(it.key(), it.value());
}

const Command& Commands::get(const QString& name) const {
  const auto it = commands_.constFind(name);
  if (it == commands_.constEnd()) throw CommandError(QStringLiteral("Unknown command: %1").arg(name).toStdString());
  return it.value();
}

CommandSpec::CommandSpec(const QString& name, QVariantList args) : name_(name), args_(std::move(args)) {}

CommandSpec::CommandSpec(Kind kind, std::vector<CommandSpec> children)
    : kind_(kind), children_(std::make_shared<const std::vector<CommandSpec>>(std::move(children))) {}

CommandSpec CommandSpec::NOT(CommandSpec spec) { return CommandSpec(Kind::Not, {std::move(spec)}); }
CommandSpec CommandSpec::AND(std::vector<CommandSpec> specs) { return CommandSpec(Kind::And, std::move(specs)); }
CommandSpec CommandSpec::OR(std::vector<CommandSpec> specs) { return CommandSpec(Kind::Or, std::move(specs)); }

QVariant CommandSpec::operator()(const Commands& commands) const {
  switch (kind_) {
    case Kind::Call: return commands.call(name_, args_);
    case Kind::Not: return !children_->front()(commands).toBool();
    // An empty list gives true here and false for Or. Both return a plain bool, while Call passes
    // on the command's own value.
    case Kind::And:
      for (const CommandSpec& spec : *children_)
        if (!spec(commands).toBool()) return false;
      return true;
    case Kind::Or:
      for (const CommandSpec& spec : *children_)
        if (spec(commands).toBool()) return true;
      return false;
  }
  return {};
}

QStringList CommandSpec::command_names() const {
  if (kind_ == Kind::Call) return {name_};
  QStringList names;
  for (const CommandSpec& spec : *children_) names += spec.command_names();
  return names;
}
