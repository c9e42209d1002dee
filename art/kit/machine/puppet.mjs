// A jointed cartoon figure. A character says what it looks like, a pose (poses.mjs) where its parts are.
import { alpha, darken, lighten } from "../colour.mjs";
import { clamp, times } from "../motion.mjs";
import { at, fill, solid, stroke } from "../paint.mjs";
import { box, circle, curve, oval, polyline, svg } from "../shapes.mjs";
import { GOLD } from "../theme.mjs";
import { dizzyStars } from "./heads.mjs";
import { REST } from "./poses.mjs";
import { tube } from "./props.mjs";

const HEIGHT = 200;
const BODY = { hips: -56, shoulders: -108, neck: -120, head: -157, armLength: 54, legLength: 52, ankle: -8 };

/** From back to front. */
export const PUPPET_LAYERS = ["tail", "legs", "body", "head", "hat", "leftArm", "rightArm"];

/**
 * Fills in a character. head: from heads.mjs. Colours: skin, or fur for a bare animal; shirt, trousers, shoes,
 * gloves, skirt, belt, belly, stripes, collar, buttons. Shape: girth (1), limbs (1), headSize (1), shortSleeves,
 * tail ("thin", "bushy", "stub"). Hooks, each (g, pose): hat (about the head), pattern (inside the torso),
 * outfit (over the body, in the puppet's units), leftProp and rightProp (about the grip).
 */
function dressed(character) {
  const { fur, skin = fur ?? "#f7c49a", shirt = fur ?? "#3f8fe0", trousers = fur ?? "#4a3c6a" } = character;
  const defaults = { shoes: fur ?? "#5a3018", gloves: skin, girth: 1, limbs: 1, headSize: 1 };
  return { ...defaults, ...character, skin, shirt, trousers };
}

/** The middle joint of a limb of two equal bones; `bend` (1 or -1) picks its side. Out of reach, the limb stretches. */
function middleJoint([x, y], [toX, toY], length, bend) {
  const distance = Math.hypot(toX - x, toY - y) || 1;
  const out = (bend * Math.sqrt(Math.max(9, (length / 2) ** 2 - (distance / 2) ** 2))) / distance;
  return [(x + toX) / 2 + (toY - y) * out, (y + toY) / 2 - (toX - x) * out];
}

function drawLeg(g, who, pose, side) {
  const foot = side < 0 ? pose.leftFoot : pose.rightFoot;
  const facing = Math.abs(pose.turn) > 0.5 ? Math.sign(pose.turn) : side;
  const [hip, ankle] = [
    [pose.x + side * 12 * who.girth, pose.y + BODY.hips],
    [foot[0], foot[1] + BODY.ankle],
  ];
  const knee = middleJoint(hip, ankle, BODY.legLength * 0.94, facing);
  tube(g, curve([hip, knee, ankle]), who.trousers, 19 * who.limbs);
  at(g, ...foot, { flip: facing < 0, rotate: facing * clamp(-foot[1], 0, 20), scale: who.limbs ** 0.5 }, () => {
    solid(g, svg("M-11-2Q-13-15-2-15Q6-15 10-12Q22-11 21-3Q21 1 15 1H-7Q-11 1-11-2Z"), who.shoes, { depth: 3 });
    if (who.shoes === who.fur) stroke(g, svg("M9-5V0M15-5V0"), darken(who.fur, 0.55), 1.2);
  });
}

function drawArm(g, who, pose, side) {
  const name = side < 0 ? "left" : "right";
  const [shoulder, hand] = [[side * 22 * who.girth, BODY.shoulders], pose[`${name}Hand`]];
  // Of the two possible elbows, the one that points outwards and downwards looks natural.
  const [one, other] = [1, -1].map((bend) => middleJoint(shoulder, hand, BODY.armLength, bend));
  const elbow = side * (one[0] - other[0]) + 2 * (one[1] - other[1]) > 0 ? one : other;
  const width = 15 * who.limbs;
  tube(g, curve([shoulder, elbow, hand]), who.shortSleeves ? who.skin : who.shirt, width);
  if (who.shortSleeves) {
    const hem = shoulder.map((start, axis) => start + (elbow[axis] - start) * 0.55);
    tube(g, polyline([shoulder, hem]), who.shirt, width + 4);
  }
  const prop = pose[`${name}Prop`] ?? who[`${name}Prop`];
  if (prop) at(g, ...hand, { rotate: pose[`${name}Grip`] }, () => prop(g, pose));
  const heading = (Math.atan2(hand[1] - elbow[1], hand[0] - elbow[0]) * 180) / Math.PI;
  at(g, ...hand, { rotate: heading, scale: [who.limbs ** 0.5, side * who.limbs ** 0.5] }, () => {
    solid(g, oval(0, 8, 6, 4, 50), who.gloves, { depth: 2 });
    solid(g, oval(2, 0, 10.5, 9), who.gloves, { depth: 3 });
    stroke(g, svg("M7-3H11.5M7 2.5H11.5"), alpha(darken(who.gloves, 0.55), 0.8), 1.1);
  });
}

function drawBody(g, who, pose) {
  const torso = svg("M0-124C18-124 27-116 29-100C33-80 35-44 0-44C-35-44-33-80-29-100C-27-116-18-124 0-124Z");
  const front = pose.back ? null : pose.turn * 6;
  const texture = () => {
    if (who.stripes) times(5, (row) => stroke(g, svg(`M-36 ${row * 12 - 116}q36 9 72 0`), who.stripes, 5.5));
    if (who.belly && front !== null)
      fill(g, oval(front, -78, 20, 28), [lighten(who.belly, 0.15), who.belly], { blur: 1 });
    who.pattern?.(g, pose);
    if (who.trousers !== who.shirt && !who.skirt) fill(g, svg("M-40-68Q0-60 40-68V-40H-40Z"), who.trousers);
    if (who.belt) stroke(g, svg("M-40-70Q0-62 40-70"), who.belt, 8);
    if (who.belt && front !== null) stroke(g, box(front - 5, -70, 10, 8, 2), GOLD, 2.4);
  };
  at(g, 0, 0, { scale: [who.girth, 1] }, () => {
    solid(g, torso, who.shirt, { texture, depth: 8 });
    if (who.skirt) {
      const folds = () =>
        [-2, -1, 0, 1, 2].forEach((fold) =>
          stroke(g, svg(`M${fold * 9}-72Q${fold * 15}-46 ${fold * 17}-10`), "#00000022", 3),
        );
      // The hem stays above the ground when the body sinks.
      const hem = Math.min(-20, -8 - pose.y);
      const skirt = svg(
        `M-29-80Q0-74 29-80Q44 ${(hem - 84) / 2} 45 ${hem}Q0 ${hem + 14}-45 ${hem}Q-44 ${(hem - 84) / 2}-29-80Z`,
      );
      solid(g, skirt, who.skirt, { texture: folds, depth: 8 });
    }
  });
  if (front !== null) {
    if (who.buttons)
      times(3, (row) => solid(g, circle(front, -104 + row * 11, 2.4), who.buttons, { outlineWidth: 0.5, depth: 0 }));
    const flap = svg("M0-114Q6-102 14-106Q21-112 19-121Z");
    if (who.collar)
      [false, true].forEach((flip) => at(g, front * 0.6, 0, { flip }, () => solid(g, flap, who.collar, { depth: 2 })));
  }
  who.outfit?.(g, pose);
}

function drawTail(g, who, pose) {
  const colour = who.fur ?? who.skin;
  at(g, -18 * who.girth, -58, { rotate: pose.wag * 10 }, () => {
    if (who.tail === "thin") tube(g, svg("M0 0C-40 14-56-14-48-36C-42-52-22-46-28-34"), colour, 8);
    if (who.tail === "bushy") solid(g, svg("M4-6Q-30-2-40-22Q-46-34-58-40Q-68 12-24 14Q-6 14 4 6Z"), colour);
    if (who.tail === "stub") solid(g, circle(-14, 2, 10), colour);
  });
}

/**
 * Draws a character standing on (x, y), `height` units high. Options: flip, and layers, a list out of
 * PUPPET_LAYERS: frames of one size that each have some layers fit together again in the game.
 */
export function puppet(g, character, partialPose, x, y, height, { flip = false, layers = PUPPET_LAYERS } = {}) {
  const who = dressed(character);
  const pose = { ...REST, ...partialPose };
  const pivoted = (level, options, draw) => at(g, 0, level, options, () => at(g, 0, -level, draw));
  const onBody = (draw) => () =>
    at(g, pose.x, pose.y, () =>
      pivoted(BODY.hips, { rotate: pose.lean, scale: [1 + pose.squash, 1 - pose.squash] }, draw),
    );
  const onHead = (draw) =>
    onBody(() =>
      at(g, pose.turn * 3, BODY.neck, { rotate: pose.tilt, scale: who.headSize }, () =>
        at(g, 0, BODY.head - BODY.neck, draw),
      ),
    );
  const parts = {
    tail: onBody(() => drawTail(g, who, pose)),
    legs: () => [-1, 1].forEach((side) => drawLeg(g, who, pose, side)),
    body: onBody(() => drawBody(g, who, pose)),
    head: onHead(() => who.head(g, pose)),
    hat: onHead(() => {
      who.hat?.(g, pose);
      if (pose.stars !== undefined) dizzyStars(g, 0, -44, 46, pose.stars);
    }),
    leftArm: onBody(() => drawArm(g, who, pose, -1)),
    rightArm: onBody(() => drawArm(g, who, pose, 1)),
  };
  const order = pose.back ? ["leftArm", "rightArm", "legs", "body", "tail", "head", "hat"] : PUPPET_LAYERS;
  at(g, x, y, { scale: height / HEIGHT, flip }, () =>
    at(g, 0, -pose.jump, () =>
      pivoted(-HEIGHT / 2, { rotate: pose.spin }, () =>
        order.filter((layer) => layers.includes(layer)).forEach((layer) => parts[layer]()),
      ),
    ),
  );
}
