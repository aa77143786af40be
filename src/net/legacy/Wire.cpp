#include "net/legacy/Wire.h"

#include "net/legacy/SockBuf.h"

namespace orvex::legacy {

void WireReader::CarryBytes(void* bytes, size_t count)
{
    m_buffer.readBytes(bytes, count);
}

void WireReader::CarryText(std::string& text)
{
    m_buffer.read(text);
}

void WireWriter::CarryBytes(void* bytes, size_t count)
{
    m_buffer.writeBytes(bytes, count);
}

void WireWriter::CarryText(std::string& text)
{
    m_buffer.write(text);
}

} // namespace orvex::legacy
