/*
 * Builds a small project inside the world's folder, runs the packer over it and opens the result.
 * Write and Borrow fill in the sources; Errors and Open pack anew at each call, so they see what
 * was written before it. The folder goes with the World, which must therefore outlive the
 * Workshop.
 */
#include "support/Workshop.h"

#include "platform/io/File.h"

#include <filesystem>

namespace orvex {

Workshop::Workshop(const World& world) : m_root(world.folder() + "/project")
{
    Directory::Create(m_root + "/content");
    Directory::Create(m_root + "/src");
    // The packer tells the platform's classes from the game's by where their code lies.
    std::filesystem::create_directory_symlink(ORVEX_SOURCE_DIR "/src/platform", m_root + "/src/platform");
}

void Workshop::Write(const std::string& file, std::string_view text) const
{
    Directory::Create(Path::Parent(m_root + "/" + file));
    File::WriteAllText(m_root + "/" + file, text);
}

void Workshop::Borrow(const std::string& path) const
{
    Directory::Create(Path::Parent(m_root + "/" + path));
    // Throws when a file to be copied is already there, so borrow first and write over it
    // afterwards.
    std::filesystem::copy(ORVEX_SOURCE_DIR "/" + path, m_root + "/" + path, std::filesystem::copy_options::recursive);
}

pack::Outcome Workshop::Pack(bool isDraft) const
{
    return pack::PackContent(
        {.root = m_root, .content = m_root + "/content", .output = m_root + "/output", .isDraft = isDraft});
}

std::string Workshop::Errors() const
{
    std::string errors;
    for (const pack::Problem& problem : Pack().errors)
        errors += problem.ToString() + "\n";
    return errors;
}

Ref<Bundle> Workshop::Open(const std::string& bundle) const
{
    // Errors does the packing that writes the bundle opened below, so this call is more than a
    // check.
    if (const std::string errors = Errors(); !errors.empty())
        Fail(errors);
    return Bundle::Open(Output("served/Android/" + bundle));
}

} // namespace orvex
