#include "player/block_operation.h"

#include "utils/logging.h"
#include "utils/meta_invoke.h"
#include "widgets/video_block.h"

#include <QPointer>

#include <exception>

namespace {

const QString MANUAL_SEEK = QStringLiteral("manual_seek");

}  // namespace

QVariant run_block_operation(const QList<VideoBlock*>& blocks, const QString& operation, const QVariantList& args,
                             const Logger& log) {
  const bool is_manual_seek = operation == MANUAL_SEEK && !args.isEmpty();
  const QByteArray name = operation.toLatin1();
  try {
    // Checked before any block, so that a wrong name is reported even while there is none.
    if (!is_manual_seek && !find_method(VideoBlock::staticMetaObject, QMetaMethod::Slot, name, args.size()).isValid())
      throw MetaInvokeError(
          QStringLiteral("No block operation %1 with %2 arguments").arg(operation).arg(args.size()).toStdString());
    // An operation may close a block or open a dialog whose loop deletes one.
    QList<QPointer<VideoBlock>> targets;
    for (VideoBlock* block : blocks) targets.append(block);
    QVariant result;
    for (const QPointer<VideoBlock>& block : targets) {
      if (!block) continue;
      if (is_manual_seek) block->manual_seek(args.first().toString(), args.mid(1));
      else result = invoke_by_name(block, VideoBlock::staticMetaObject, QMetaMethod::Slot, name, args);
    }
    return result;
  } catch (const std::exception& e) {
    log.error(QStringLiteral("Block operation %1 failed: %2").arg(operation, QString::fromUtf8(e.what())));
    return {};
  }
}
