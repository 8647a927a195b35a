/*
 * Drives the readers of record files and the MEL parser with arbitrary bytes. For the three record
 * targets the bytes are placed in a file in memory, its header is read, and every block listed
 * there is loaded and turned into meshes or poses. Results are dropped, because only faults on the
 * way matter. An input that a reader rejects simply ends early.
 */
#include "fuzz/Targets.h"

#include "core/geometry/MeshBuilder.h"
#include "damage/DamageMeshCache.h"
#include "debris/DebrisEmitState.h"
#include "mel/Error.h"
#include "mel/language/Parser.h"
#include "record/VoGlueRec.h"
#include "record/file/RecordHeader.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string>

namespace fuzz {

namespace {

/// Calls `play` with the file, its id and each block's offset.
template <class Play>
void forEachBlock(Input input, Play play)
{
    // One file serves all calls, which spares the disk and keeps the number of descriptors
    // constant over many inputs.
    static const int memoryFile = memfd_create("take", 0);
    // Emptying comes first, or a short input would keep the tail of a longer one before it. A
    // failure here, including that of `memfd_create`, stops the program, since the targets would
    // otherwise run on wrong bytes.
    if (ftruncate(memoryFile, 0) != 0 || pwrite(memoryFile, input.data(), input.size(), 0) < 0)
        std::abort();
    // Linux offers each open descriptor under this path, so `RecordFile` can open the memory like
    // a file on disk.
    const std::string path = "/proc/self/fd/" + std::to_string(memoryFile);
    const std::shared_ptr<RecordFile> file = RecordFile::open(path.c_str(), RecordFile::Access::Read);
    // The key is ignored, so a block is tried by the chosen target whatever kind the header says
    // it is.
    if (const std::optional<RecordHeader> header = RecordHeader::read(*file))
        for (const auto& [key, offset] : header->positions)
            play(*file, header->fileId(), offset);
}

} // namespace

void debris(Input input)
{
    forEachBlock(input, [](RecordFile& file, int fileId, int offset) {
        DebrisEmitState state;
        if (!state.readBlock(file, fileId, offset, "debris"))
            return;
        state.collectPivots();
        for (int frame = 0; frame < state.frameCount(); ++frame) {
            state.loadFrame(file, frame, "debris");
            state.buildGroupMeshes(frame);
            for (DebrisEmitGroup& group : state.groups)
                group.currentMesh();
        }
    });
}

void damage(Input input)
{
    forEachBlock(input, [](RecordFile& file, int fileId, int offset) {
        DamageMeshCache cache;
        if (!cache.readBlock(file, fileId, offset, "damage"))
            return;
        cache.buildFrameList();
        for (int index = 0; index < cache.frameCount(); ++index) {
            if (const MeshFrame* frame = cache.loadFrame(file, index, "damage")) {
                MeshBuilder builder;
                // Alternates the flag by frame so that both of its settings are run.
                frame->fill(builder, index % 2 == 0);
                builder.assignUVs(builder.createMesh());
                builder.createRefMesh();
                cache.faceVerticesById(index);
            }
        }
    });
}

void glue(Input input)
{
    forEachBlock(input, [](RecordFile& file, int fileId, int offset) {
        VoGlueRec record;
        record.Read(file, fileId, offset, "glue");
        // Asks for times before, between and after the frames: with three frames, -0.5, 0.5, 1.5,
        // 2.5 and 3.5.
        for (int frame = -1; frame <= record.frameCount(); ++frame)
            record.poseAt(frame + 0.5);
    });
}

void mel(Input input)
{
    // Most inputs are not valid scripts, so an `Error` is a normal result; any other exception
    // escapes and counts as a fault.
    try {
        host::mel::parse({reinterpret_cast<const char*>(input.data()), input.size()});
    } catch (const host::mel::Error&) {
    }
}

} // namespace fuzz
