#include "slab/motion/PieceSeams.h"

namespace {

bool facesDetachedPiece(const SlabOutlinePoint& point, const SlabPieces& pieces)
{
    return point.neighbour > 0 && pieces[point.neighbour].detached;
}

void openEdge(SlabPiece& piece, int edge)
{
    piece.openWall(edge);
    piece.unshare(edge);
}

} // namespace

void unshareEdges(SlabPieces& pieces)
{
    for (SlabPiece& piece : livePieces(pieces)) {
        for (int edge = 0; edge < piece.outlineSize(); ++edge) {
            if (piece.outlineCracks.test(edge) && (piece.detached || facesDetachedPiece(piece.outline[edge], pieces)))
                openEdge(piece, edge);
        }
    }
}

void unshareSoftEdges(SlabPieces& pieces, const SlabLayers& layers, double sharedTensile)
{
    for (SlabPiece& piece : livePieces(pieces)) {
        for (int edge = 0; edge < piece.outlineSize(); ++edge) {
            const SlabOutlinePoint& point = piece.outline[edge];
            if (facesDetachedPiece(point, pieces))
                openEdge(piece, edge);
            if (piece.outlineCracks.test(edge) && layers.deltaAt(*layers.deform, point.uv) >= sharedTensile) {
                openEdge(piece, edge);
                piece.openWall(piece.nextOnOutline(edge));
                piece.openWall(piece.previousOnOutline(edge));
            }
        }
    }
}
