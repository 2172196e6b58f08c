// A chart as a PNG, drawn by the browser from the core's SVG, for the chat
// programs that show no SVG. Twice the chart's own size, so that its small
// print stays sharp when a chat program shows it large.

const PICTURE_SCALE = 2;
const PICTURE_MAX_WIDTH = 2400;

// The chart's own size: its viewBox, which the map and the cards both carry.
function chartSize(svgText) {
  const { width, height } = new DOMParser().parseFromString(svgText, 'image/svg+xml').documentElement.viewBox.baseVal;
  return { width, height };
}

// The PNG of an SVG document's bytes, as a Blob.
export async function pngOfSvg(bytes) {
  const size = chartSize(new TextDecoder().decode(bytes));
  const scale = Math.min(PICTURE_SCALE, PICTURE_MAX_WIDTH / size.width);
  const url = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(size.width * scale);
    canvas.height = Math.round(size.height * scale);
    canvas.getContext('2d').drawImage(image, 0, 0, canvas.width, canvas.height);
    return await new Promise((resolve, reject) => {
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('the browser drew no picture'))), 'image/png');
    });
  } finally {
    URL.revokeObjectURL(url);
  }
}
