/*
 * Encodes the whole command before touching the channel, so a MessageError leaves nothing sent.
 */
#include "multiprocess/message_send.h"

#include "multiprocess/message_codec.h"

void send_message(const ChannelEnd& end, const QString& name, const QVariantList& args) {
  const message_codec::Encoded encoded = message_codec::encode(name, args);
  end.send(encoded.bytes, encoded.ends);
}
