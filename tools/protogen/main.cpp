// The protoc plug-in that turns the schemas under src/protocol into message classes. See docs/protocol.md.

#include "tools/protogen/HeaderWriter.h"
#include "tools/protogen/TableWriter.h"

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <memory>

namespace orvex::protogen {
namespace {

using google::protobuf::compiler::GeneratorContext;

template <class Source>
void WriteFile(GeneratorContext& context, const std::string& path, void (*write)(Printer&, const Source&),
               const Source& source)
{
    const std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(context.Open(path));
    Printer out(stream.get(), '$');
    write(out, source);
}

class Generator final : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const FileDescriptor* file, const std::string&, GeneratorContext* context,
                  std::string*) const override
    {
        WriteFile(*context, HeaderPath(file->name()), WriteHeader, *file);
        return true;
    }

    bool GenerateAll(const Files& files, const std::string& parameter, GeneratorContext* context,
                     std::string* error) const override
    {
        *error = FindProblem(files);
        if (!error->empty())
            return false;

        WriteFile(*context, "protocol/Messages.h", WriteUmbrellaHeader, files);
        WriteFile(*context, "protocol/Messages.cpp", WriteTables, files);
        return CodeGenerator::GenerateAll(files, parameter, context, error);
    }
};

} // namespace
} // namespace orvex::protogen

int main(int argc, char** argv)
{
    const orvex::protogen::Generator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
