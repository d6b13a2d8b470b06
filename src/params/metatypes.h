#pragma once

// Registers the program's value types with Qt's meta-type system: queued signals can carry them
// and QVariants holding them compare by value.
void register_metatypes();
