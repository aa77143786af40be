/*
 * Manages the reference-counted bodies of messages, copying them on write: owners share a body
 * until one of them needs to change it, and `Unshare` then gives that one its own. The schema
 * tells how each kind of value is copied, merged and freed, with records handled recursively. The
 * `present` set decides whether a slot may be read, since `Create` leaves the slots uninitialised.
 */
#include "protocol/runtime/MessageBody.h"

namespace orvex {
namespace {

[[gnu::always_inline]] inline void FreeValue(const FieldSchema& field, FieldSlot& slot)
{
    switch (field.kind) {
    case FieldKind::String: delete slot.text; break;
    case FieldKind::Record: MessageBody::Release(*field.record, slot.record); break;
    case FieldKind::Int32List: delete static_cast<List<int32_t>*>(slot.list); break;
    case FieldKind::RecordList: field.list->destroy(slot.list); break;
    default: break;
    }
}

FieldSlot CopyValue(const FieldSchema& field, const FieldSlot& slot)
{
    switch (field.kind) {
    case FieldKind::String: return {.text = new std::string(*slot.text)};
    // Shares the nested body instead of copying it; it must be unshared in its own turn before a
    // change.
    case FieldKind::Record: return {.record = MessageBody::Retain(slot.record)};
    case FieldKind::Int32List: return {.list = new List<int32_t>(NumbersIn(slot))};
    case FieldKind::RecordList: return {.list = field.list->create(slot.list)};
    default: return slot;
    }
}

/// Merges `source` into a slot that already holds a value.
void MergeValue(const FieldSchema& field, FieldSlot& target, const FieldSlot& source)
{
    // Numbers and text are replaced, records merge field by field, and lists grow: [1, 2] merged
    // with [3] gives [1, 2, 3].
    switch (field.kind) {
    case FieldKind::String: *target.text = *source.text; break;
    case FieldKind::Record: MessageBody::Merge(*field.record, target.record, source.record); break;
    case FieldKind::Int32List:
        for (int32_t number : NumbersIn(source))
            static_cast<List<int32_t>*>(target.list)->Add(number);
        break;
    case FieldKind::RecordList:
        ForEachRecord(field, source, [&](MessageBody* record) {
            MessageBody*& element = MessageBody::Of(field.list->append(target.list));
            element = MessageBody::Retain(record);
        });
        break;
    default: target = source; break;
    }
}

void MergeFields(const MessageSchema& schema, MessageBody& target, const MessageBody& source)
{
    for (int index : FieldIndices{source.present}) {
        if (target.Has(index))
            MergeValue(schema.fields[index], target.slot(index), source.slot(index));
        else
            target.slot(index) = CopyValue(schema.fields[index], source.slot(index));
        target.present |= MessageBody::Bit(index);
    }
}

} // namespace

MessageBody* MessageBody::Retain(MessageBody* body)
{
    // The caller's own reference keeps the body alive meanwhile, so the increment needs no
    // ordering.
    if (body)
        body->references.fetch_add(1, std::memory_order_relaxed);
    return body;
}

void MessageBody::Release(const MessageSchema& schema, MessageBody* body)
{
    if (!body)
        return;
    // A sole owner races with nobody, and so can spare the locked decrement.
    const bool isShared = body->references.load(std::memory_order_acquire) > 1;
    // `fetch_sub` gives the count from before. If two owners both load 2 and let go, one gets 2
    // and leaves; the other gets 1 and frees the body.
    if (isShared && body->references.fetch_sub(1, std::memory_order_acq_rel) > 1)
        return;

    // Numbers live in the slot itself, so only the allocated fields need freeing. Nested records
    // lose one reference here and survive if others hold them.
    for (int index : FieldIndices{body->present & schema.allocated})
        FreeValue(schema.fields[index], body->slot(index));
    ::operator delete(body);
}

MessageBody& MessageBody::Unshare(const MessageSchema& schema, MessageBody*& body)
{
    if (!body) {
        body = Create(schema);
    } else if (body->references.load(std::memory_order_acquire) > 1) {
        MessageBody* copy = Create(schema);
        // The new body has no field present, so this merge copies every field. The old body is
        // released only afterwards, as the reference to it keeps it readable until then.
        MergeFields(schema, *copy, *body);
        Release(schema, std::exchange(body, copy));
    }
    // Forgotten even for a sole owner, because the caller is about to change the body.
    body->memoizedSerializedSize.store(UnknownSize, std::memory_order_relaxed);
    return *body;
}

void MessageBody::Merge(const MessageSchema& schema, MessageBody*& target, const MessageBody* source)
{
    // A source without fields leaves the target as it is, shared or null.
    if (PresentIn(source) != 0)
        MergeFields(schema, Unshare(schema, target), *source);
}

bool MessageBody::IsComplete(const MessageSchema& schema, const MessageBody* body)
{
    const FieldSet present = PresentIn(body);
    // With required 0b101 and present 0b001, the intersection is 0b001, so the body is incomplete.
    bool isComplete = (present & schema.required) == schema.required;
    for (int index : FieldIndices{present & schema.allocated}) {
        const FieldSchema& field = schema.fields[index];
        ForEachRecord(field, body->slot(index),
                      [&](const MessageBody* record) { isComplete = isComplete && IsComplete(*field.record, record); });
    }
    return isComplete;
}

std::string MessageBody::FindMissingField(const MessageSchema& schema, const MessageBody* body)
{
    // Own fields come before nested ones, lowest index first: required 0b110 and present 0b010
    // leave 0b100, which is index 2.
    if (const FieldSet absent = schema.required & ~PresentIn(body))
        return std::string(schema.fields[std::countr_zero(absent)].name);

    std::string path;
    for (int index : FieldIndices{PresentIn(body)}) {
        const FieldSchema& field = schema.fields[index];
        ForEachRecord(field, body->slot(index), [&](const MessageBody* record) {
            // Recurses only into an incomplete record, so a name is always found. A record field
            // `a` that lacks `b` gives "a.b"; for a list, the element's position is not told.
            if (path.empty() && !IsComplete(*field.record, record))
                path = std::string(field.name) + "." + FindMissingField(*field.record, record);
        });
    }
    return path;
}

std::string& MessageBody::EnsureText(int index)
{
    if (!Has(index))
        slot(index).text = new std::string;
    present |= Bit(index);
    return *slot(index).text;
}

void* MessageBody::EnsureList(const FieldSchema& field, int index)
{
    if (!Has(index))
        slot(index).list = field.kind == FieldKind::RecordList ? field.list->create(nullptr) : new List<int32_t>;
    present |= Bit(index);
    return slot(index).list;
}

void MessageBody::Clear(const FieldSchema& field, int index)
{
    if (Has(index))
        FreeValue(field, slot(index));
    // The bit must go along with the value, or `Release` would free the slot again.
    present &= ~Bit(index);
}

} // namespace orvex
