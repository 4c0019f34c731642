/*
 * Describes a chip's geometry: the body rectangle, the lead counts on the top and bottom edges
 * (across) and on the left and right edges (along), the pitch and the lead length. LeadRoot spaces
 * the leads symmetrically about the middle of each edge, and LeadTip extends each root outward by
 * the lead length. Chip painting walks every edge and index through these two methods.
 */
#include "resources/render/Package.h"

TPackage::TPackage(const QRectF &body, int leadsAcross, int leadsAlong, double pitch, double leadLength)
    : FBody(body)
    , FLeadsAcross(leadsAcross)
    , FLeadsAlong(leadsAlong)
    , FPitch(pitch)
    , FLeadLength(leadLength)
{ }

int TPackage::Leads(Qt::Edge edge) const
{
    // Only the top and bottom edges use FLeadsAcross; every other edge value uses FLeadsAlong.
    return edge == Qt::TopEdge || edge == Qt::BottomEdge ? FLeadsAcross : FLeadsAlong;
}

QPointF TPackage::LeadRoot(Qt::Edge edge, int index) const
{
    // The leads are centred on the edge: with 4 leads at pitch 5, the indexes map to offsets -7.5,
    // -2.5, 2.5 and 7.5.
    const double offset = (index - (Leads(edge) - 1) / 2.0) * FPitch;
    const QPointF centre = FBody.center();
    switch (edge) {
    case Qt::LeftEdge: return {FBody.left(), centre.y() + offset};
    case Qt::RightEdge: return {FBody.right(), centre.y() + offset};
    case Qt::TopEdge: return {centre.x() + offset, FBody.top()};
    case Qt::BottomEdge: break;
    }
    // The bottom edge, and any edge value not matched above, ends here on the bottom side.
    return {centre.x() + offset, FBody.bottom()};
}

QPointF TPackage::LeadTip(Qt::Edge edge, int index) const
{
    const QPointF root = LeadRoot(edge, index);
    switch (edge) {
    case Qt::LeftEdge: return root - QPointF(FLeadLength, 0);
    case Qt::RightEdge: return root + QPointF(FLeadLength, 0);
    case Qt::TopEdge: return root - QPointF(0, FLeadLength);
    case Qt::BottomEdge: break;
    }
    // As in LeadRoot, the bottom edge and any unmatched value extend downward.
    return root + QPointF(0, FLeadLength);
}
