'use strict';
// The host page of the browser build: checks for WebGL2, downloads the module and the content pack
// with a loading bar, starts the game with the page address as its arguments, and covers the game
// (the game's BrowserPause) while the page is hidden or the phone is held upright.
(() => {
  const MESSAGES = {
    noWebGL: '이 브라우저에서는 WebGL2를 쓸 수 없어 게임을 시작할 수 없습니다. 최신 브라우저에서 열어 주세요.',
    download: '게임 파일을 내려받지 못했습니다. 연결을 확인하고 다시 시도해 주세요.',
    webgl: '그래픽 화면을 만들지 못했습니다. 다른 브라우저에서 열어 주세요.',
    arguments: '주소의 설정을 읽을 수 없습니다. 주소를 확인해 주세요.',
    crashed: '게임이 멈췄습니다. 페이지를 새로 고쳐 주세요.',
  };
  const MODULE = 'korvane.wasm';
  const CONTENT = 'content.data';

  const byId = (id) => document.getElementById(id);
  const canvas = byId('canvas');

  function showProblem(text, canRetry) {
    byId('loading').hidden = true;
    byId('problem-text').textContent = text;
    byId('retry').hidden = !canRetry;
    byId('problem').hidden = false;
  }

  // ?validation&stage=7&skip-opening becomes --validation --stage 7 --skip-opening, for the game's
  // own flag parser to check.
  function argumentsFromAddress(search) {
    const args = [];
    for (const [name, value] of new URLSearchParams(search)) {
      args.push('--' + name);
      if (value !== '') args.push(value);
    }
    return args;
  }

  function hasWebGL2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (error) {
      return false;
    }
  }

  // The whole body of a file, telling onBytes of every piece as it arrives.
  async function download(name, onBytes) {
    const response = await fetch(name, { cache: 'no-cache' });
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    const reader = response.body.getReader();
    const pieces = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      pieces.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const piece of pieces) {
      bytes.set(piece, at);
      at += piece.length;
    }
    return bytes.buffer;
  }

  function loadScript(name) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = name;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${name} did not load`));
      document.body.appendChild(script);
    });
  }

  const megabytes = (bytes) => (bytes / 1e6).toFixed(1);

  // --- The host's cover: two reasons, and the game resumes only when neither holds -------------------
  const cover = { hidden: document.visibilityState === 'hidden', portrait: false };
  let gameRunning = false;
  let covered = false;

  function refreshCover() {
    cover.portrait = window.innerHeight > window.innerWidth;
    byId('turn').hidden = !cover.portrait;
    const wanted = cover.hidden || cover.portrait;
    if (!gameRunning || wanted === covered) return;
    covered = wanted;
    if (covered) Module._korvane_browser_pause();
    else Module._korvane_browser_resume();
  }

  document.addEventListener('visibilitychange', () => {
    cover.hidden = document.visibilityState === 'hidden';
    refreshCover();
  });
  window.addEventListener('resize', refreshCover);
  window.addEventListener('orientationchange', refreshCover);
  // Leaving the page saves as quitting does; a page restored from the back-forward cache plays on.
  window.addEventListener('pagehide', () => {
    if (gameRunning) Module._korvane_page_hide();
  });

  // A phone gives the whole screen, held sideways, only in answer to a tap; a refusal changes nothing.
  canvas.addEventListener(
    'touchend',
    () => {
      const root = document.documentElement;
      if (document.fullscreenElement || !root.requestFullscreen) return;
      root
        .requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => {});
    },
    { once: true },
  );

  // --- Loading -----------------------------------------------------------------------------------------
  async function start() {
    byId('problem').hidden = true;
    byId('loading').hidden = false;
    const fill = byId('loading-fill');
    const text = byId('loading-text');
    let wasm;
    let content;
    try {
      const sizes = await (await fetch('download.json', { cache: 'no-cache' })).json();
      const total = sizes.files[MODULE].bytes + sizes.files[CONTENT].bytes;
      let received = 0;
      const progress = (bytes) => {
        received += bytes;
        fill.style.width = `${Math.min(100, (100 * received) / total)}%`;
        text.textContent = `내려받는 중 ${megabytes(received)} / ${megabytes(total)} MB`;
      };
      [wasm, content] = await Promise.all([download(MODULE, progress), download(CONTENT, progress)]);
    } catch (error) {
      console.warn(`The game's files did not download: ${error.message}`);
      showProblem(MESSAGES.download, true);
      return;
    }
    text.textContent = '시작하는 중…';

    window.Module = {
      arguments: argumentsFromAddress(location.search),
      canvas,
      wasmBinary: wasm,
      getPreloadedPackage: () => content,
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      onGameProblem: (what) => showProblem(MESSAGES[what] || MESSAGES.crashed, false),
      onAbort: () => showProblem(MESSAGES.crashed, false),
      onFirstFrame: () => {
        byId('loading').hidden = true;
        gameRunning = true;
        window.korvaneFirstFrameMs = performance.now();
        refreshCover();
      },
    };
    try {
      await loadScript('content.js');
      await loadScript('korvane.js');
    } catch (error) {
      console.warn(error.message);
      showProblem(MESSAGES.download, true);
    }
  }

  byId('retry').addEventListener('click', () => location.reload());
  refreshCover();
  if (hasWebGL2()) start();
  else showProblem(MESSAGES.noWebGL, false);
})();
