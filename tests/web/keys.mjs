// Keys as a keyboard sends them, for the browser tests: a digitrans-script
// token becomes the key events of the key it names.

// The key event of a digitrans-script token, as a keyboard sends it.
export function keyEventOf(token) {
    const named = {
        RET: ['Enter', 'Enter', 13, '\r'], ESC: ['Escape', 'Escape', 27], BS: ['Backspace', 'Backspace', 8],
        TAB: ['Tab', 'Tab', 9], SPACE: [' ', 'Space', 32, ' '], UP: ['ArrowUp', 'ArrowUp', 38],
        DOWN: ['ArrowDown', 'ArrowDown', 40], LEFT: ['ArrowLeft', 'ArrowLeft', 37],
        RIGHT: ['ArrowRight', 'ArrowRight', 39],
    };
    for (let n = 1; n <= 12; ++n) named[`F${n}`] = [`F${n}`, `F${n}`, 111 + n];
    if (named[token]) {
        const [key, code, windowsVirtualKeyCode, text] = named[token];
        return { key, code, windowsVirtualKeyCode, text, modifiers: 0 };
    }
    if ([...token].length !== 1) throw new Error(`no key for token ${token}`);
    const upper = token.toUpperCase();
    const letter = /^[A-Z]$/.test(upper), digit = /^[0-9]$/.test(token);
    return {
        key: token,
        code: letter ? `Key${upper}` : digit ? `Digit${token}` : '',
        windowsVirtualKeyCode: letter || digit ? upper.charCodeAt(0) : 0,
        text: token,
        modifiers: letter && token === upper ? 8 : 0,  // Shift
    };
}

export async function pressKey(page, token) {
    const event = keyEventOf(token);
    await page.send('Input.dispatchKeyEvent', { type: event.text ? 'keyDown' : 'rawKeyDown', ...event });
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event, text: undefined });
}
