#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

class Logger;
class VideoBlock;

// Runs a block operation, a public slot of VideoBlock named as the actions table names it, on each
// of `blocks` in order, and returns the last block's result (invalid for a void operation or for no
// block). The commands "active" and "all" both come here. "manual_seek" takes the name of a seek
// and that seek's own arguments. A name that fits no operation with as many arguments, arguments
// that do not convert, or a seek the block does not know are refused alike: logged as an error on
// `log`, run on no further block, and the program goes on. Interface thread only.
QVariant run_block_operation(const QList<VideoBlock*>& blocks, const QString& operation, const QVariantList& args,
                             const Logger& log);
