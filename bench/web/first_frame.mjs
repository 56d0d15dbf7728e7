// Marks the end of the task that issued the page's first draw call: the first frame, whatever
// draws it (SDL's WebGL renderer, or a 2D canvas).
export const FIRST_FRAME_HOOK = `(() => {
  const mark = () => {
    if (window.__firstDrawAt !== undefined) return;
    window.__firstDrawAt = performance.now();
    queueMicrotask(() => { window.__firstFrameAt = performance.now(); });
  };
  const wrap = (proto, names) => {
    if (!proto) return;
    for (const m of names) {
      const orig = proto[m];
      if (typeof orig !== "function") continue;
      proto[m] = function (...args) { mark(); return orig.apply(this, args); };
    }
  };
  wrap(window.WebGLRenderingContext && WebGLRenderingContext.prototype, ["drawArrays", "drawElements"]);
  wrap(window.WebGL2RenderingContext && WebGL2RenderingContext.prototype, ["drawArrays", "drawElements"]);
  wrap(window.CanvasRenderingContext2D && CanvasRenderingContext2D.prototype, ["drawImage", "putImageData", "fillRect"]);
})();`;
