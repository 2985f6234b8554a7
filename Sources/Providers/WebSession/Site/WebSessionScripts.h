#pragma once

// Pieces of JavaScript that more than one console's scripts use. Each defines one constant in
// the script that includes it.
namespace WebSessionScripts {

// sha256Hex(text): the SHA-256 of the text's UTF-8 bytes, two lower-case hex digits per byte.
// Needs a secure context (https, or a loopback address).
inline constexpr const char *sha256Hex = R"JS(
const sha256Hex = async (text) => {
  const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text));
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, "0")).join("");
};
)JS";

}
