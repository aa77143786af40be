#pragma once

// The Protocol Buffers binary format. Only the runtime includes this.

#include "protocol/runtime/MessageBody.h"

namespace orvex {

/// Merges the encoded fields into `body`, without asking whether it is complete afterwards.
void DecodeFields(const MessageSchema& schema, MessageBody*& body, ByteView data);

size_t EncodedSize(const MessageSchema& schema, const MessageBody* body);
/// Writes `EncodedSize` bytes and returns their end.
uint8_t* EncodeFields(const MessageSchema& schema, const MessageBody* body, uint8_t* output);

/// Reads all that is left of the stream.
Bytes ReadEncodedMessage(std::istream& input);
/// Reads a varint length and that many bytes, and no byte beyond them.
Bytes ReadDelimitedMessage(std::istream& input);

} // namespace orvex
