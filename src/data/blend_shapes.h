#pragma once

#include "data/constant.h"

namespace corvane::Constant {

/// One weight per tracked face shape, by name. Live face frames carry an array instead.
struct BlendShapes {
  float browDown_L = 0, browDown_R = 0, browInnerUp = 0, browOuterUp_L = 0, browOuterUp_R = 0,
        cheekPuff = 0, cheekSquint_L = 0, cheekSquint_R = 0, eyeBlink_L = 0, eyeBlink_R = 0,
        eyeLookDown_L = 0, eyeLookDown_R = 0, eyeLookIn_L = 0, eyeLookIn_R = 0, eyeLookOut_L = 0,
        eyeLookOut_R = 0, eyeLookUp_L = 0, eyeLookUp_R = 0, eyeSquint_L = 0, eyeSquint_R = 0,
        eyeWide_L = 0, eyeWide_R = 0, jawForward = 0, jawLeft = 0, jawOpen = 0, jawRight = 0,
        mouthClose = 0, mouthDimple_L = 0, mouthDimple_R = 0, mouthFrown_L = 0, mouthFrown_R = 0,
        mouthFunnel = 0, mouthLeft = 0, mouthLowerDown_L = 0, mouthLowerDown_R = 0,
        mouthPress_L = 0, mouthPress_R = 0, mouthPucker = 0, mouthRight = 0, mouthRollLower = 0,
        mouthRollUpper = 0, mouthShrugLower = 0, mouthShrugUpper = 0, mouthSmile_L = 0,
        mouthSmile_R = 0, mouthStretch_L = 0, mouthStretch_R = 0, mouthUpperUp_L = 0,
        mouthUpperUp_R = 0, noseSneer_L = 0, noseSneer_R = 0, tongueOut = 0;
};

/// A face frame with named weights. Angles are degrees.
struct BlendShapeData {
  float headYaw = 0, headRoll = 0, headPitch = 0;
  float bodyAngleX = 0, bodyAngleY = 0, bodyAngleZ = 0;
  BlendShapes arFaceAnchors;

  /// Always 0: named weights drive no avatar.
  float getBSValue(BSLocation /*location*/) const { return 0; }
};

}  // namespace corvane::Constant
