/*
 * Finds the owner's centre, steps back half the dialog's size, then stops each coordinate at 0,
 * independently of the other.
 */
#include "platform/qt/dialog_centring.h"

namespace corvane {

Point CenteredDialogOrigin(Point client_origin, Size client, Size dialog) {
  const int centre_x = client_origin.x + client.width / 2;
  const int centre_y = client_origin.y + client.height / 2;
  Point origin{centre_x - dialog.width / 2, centre_y - dialog.height / 2};
  if (origin.x < 0) origin.x = 0;
  if (origin.y < 0) origin.y = 0;
  return origin;
}

}  // namespace corvane
