#pragma once

/// Where a frame's backdrop ends: its first pieces, which a renderer keeps in a picture of the screen while they stay
/// as they were. The choice is made in three steps, a function each: matching this frame's pieces with the last
/// frame's, collecting where they differ before each place where the backdrop may end, and weighing those ends.

#include <array>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace pellor {

/// This frame and the last, both as their quads were made, as the stages that keep what stays as it was read them.
struct FramesAsMade {
  /// Matching tells each how long it has stayed as it is.
  std::span<DrawList::Piece> pieces;
  /// None where the last frame showed another part of the canvas.
  std::span<const DrawList::Piece> lastPieces;
  std::span<const DrawList::Vertex> vertices, lastVertices;
  Rect canvas;
  /// Since the frame before.
  float seconds = 0;
  /// How many pieces the last frame kept in its backdrop; 0 if none.
  size_t lastKept = 0;
  /// Soon after the backdrop gave pieces back, it takes in only what has stayed as it is for `kLeastStillSeconds`.
  bool wary = false;
};

/// A piece of this frame that is not made as the last frame's piece in its place, or that follows one that is gone.
struct PieceMatch {
  size_t piece = 0;
  /// The last frame's piece that it was matched with; or, where it changed, the one drawn in its place.
  size_t then = 0;
  /// Not made as `then` was.
  bool changed = false;
  /// New here: `then` is drawn after it, and matched with the next.
  bool added = false;
  /// The last frame's piece before `then` matched none of this frame's, and is gone.
  bool gone = false;
};

/// A place where the backdrop may end: before `pieces`.
struct BackdropPlace {
  size_t pieces = 0;
  /// The area of the pieces before it.
  float before = 0;
  /// Whether the kept backdrop may grow to here: what it takes in has stayed as it is long enough.
  bool grows = false;
  /// Where the frame differs from the last before it, once collected.
  std::array<Rect, tuning::kMostBackdropChanges> changes{};
  int changeCount = 0;
};

/// This frame's pieces against the last frame's, from the first up to where matching stopped.
struct BackdropMatch {
  /// In order. Every other piece looked at is made as the last frame's piece in its place.
  std::vector<PieceMatch> differing;
  /// The pieces looked at whole, from the first. The one after may be among `differing` only for what it tells is gone.
  size_t looked = 0;
  /// In order.
  std::vector<BackdropPlace> places;
  /// Where the pieces kept in the last frame end in this one.
  size_t keptNow = 0;
  /// Whether every piece, behind a cover or not, is as it was made in the last frame, and none is gone.
  bool unchanged = false;
};

/// Where the backdrop ends, and what keeping it costs.
struct BackdropEnd {
  size_t pieces = 0;
  /// Pixels shaded a frame, over the screen's.
  float cost = 0;
  std::array<Rect, tuning::kMostBackdropChanges> changes{};
  int changeCount = 0;
  /// Whether it draws on the picture kept in the frame before.
  bool continues = false;
  /// Where the pieces kept in the frame before end in this one, where it continues.
  size_t grownFrom = 0;
  /// Whether every piece of the frame, behind a cover or not, is as it was made the frame before, and none is gone.
  bool unchanged = false;
};

/// Whether the piece is made as `then` was in the frame before, quad for quad.
bool MadeAlike(const FramesAsMade& frames, const DrawList::Piece& now, const DrawList::Piece& then);

/// Matches the pieces in their order. Where one has come or gone, those after it are matched past it, so that a small
/// picture that shows now and then does not change all that is drawn after it. Finds the places where the backdrop may
/// end: where a piece changed, where the last frame's backdrop ended, and the end of what was matched.
void MatchPieces(const FramesAsMade& frames, BackdropMatch& match);
/// Tells each place where the frame differs from the last before it: where quads changed, came or went, less what an
/// opaque piece that stayed hides in both frames.
void CollectChanges(const FramesAsMade& frames, BackdropMatch& match);
/// Weighs each place, as a copy of the screen and drawing again what changed before it and all after it, and chooses
/// one. The kept backdrop grows to take in what came to rest, and gives way to a new one only if that saves
/// `kLeastBackdropGain`; a new one is kept only if it saves `kLeastBackdropSaving`. At 0 pieces, nothing is kept.
BackdropEnd WeighEnds(const FramesAsMade& frames, const BackdropMatch& match);
/// The three in turn.
BackdropEnd ChooseBackdrop(const FramesAsMade& frames);

}  // namespace pellor
