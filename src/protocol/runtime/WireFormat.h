#pragma once

// The Protocol Buffers binary format. Only the runtime includes this.

#include "protocol/runtime/MessageBody.h"

namespace orvex {

/// Merges the encoded fields into `body`. Returns true when the message and each record read were seen to have their
/// required fields. After false it may still be complete, because a record can arrive in several pieces.
bool DecodeFields(const MessageSchema& schema, MessageBody*& body, ByteView data);

/// Appends the encoding, in one allocation at most.
void EncodeFields(const MessageSchema& schema, const MessageBody* body, Bytes& output);

/// Reads all that is left of the stream.
Bytes ReadEncodedMessage(std::istream& input);
/// Reads a varint length and that many bytes, and no byte beyond them.
Bytes ReadDelimitedMessage(std::istream& input);

} // namespace orvex
