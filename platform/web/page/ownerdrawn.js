// Owner-drawn buttons: a canvas over the button that its owner draws on, the pointer and focus
// changes it hears of, and its tooltip.
(() => {
    const buttonEvent = velkcalcPage.buttonEvent;
    const toButton = velkcalcPage.toButton;
    const make = velkcalcPage.make;
    const newId = velkcalcPage.newId;
    const scaleOf = velkcalcPage.scaleOf;
    const nextFrame = velkcalcPage.nextFrame;

    let tooltip = null;
    let tooltipTimer = 0;

    function hideTooltip() {
        clearTimeout(tooltipTimer);
        if (tooltip)
            tooltip.hidden = true;
    }

    function attachTooltip(element, text) {
        if (!tooltip) {
            tooltip = make('div', 'vc-tooltip', document.body);
            tooltip.setAttribute('role', 'tooltip');
            tooltip.id = newId('tooltip');
            tooltip.hidden = true;
        }
        element.vcTooltip = text;
        element.setAttribute('aria-describedby', tooltip.id);
        // A button that shows no text is known by its tooltip.
        if (!element.textContent.trim())
            element.setAttribute('aria-label', text);
        if (element.vcTooltipAttached)
            return;
        element.vcTooltipAttached = true;
        element.addEventListener('pointerenter', (event) => {
            if (event.pointerType !== 'mouse')
                return;
            clearTimeout(tooltipTimer);
            tooltipTimer = setTimeout(() => {
                tooltip.textContent = element.vcTooltip;
                tooltip.hidden = false;
                const rect = element.getBoundingClientRect();
                const left = Math.min(event.clientX, window.innerWidth - tooltip.offsetWidth - 2);
                tooltip.style.left = `${Math.max(0, left)}px`;
                tooltip.style.top = `${rect.bottom + 4}px`;
            }, 500);
        });
        element.addEventListener('pointerleave', hideTooltip);
        element.addEventListener('pointerdown', hideTooltip);
    }

    function ownerDraw(button, hook) {
        button.classList.add('vc-owner-drawn');
        const surface = make('canvas', 'vc-button-surface', button);
        button.vcSurface = surface;
        button.vcPressed = false;
        // Removing the window takes the focus from a focused button after its owner has gone:
        // no event reaches the owner once it has let the button go.
        let owned = true;
        const toOwner = (code, argument) => {
            if (owned)
                toButton(hook, code, argument);
        };
        const paintDue = () => toOwner(buttonEvent.paint);
        const paint = () => nextFrame(paintDue);
        button.vcPaintSoon = paint;
        const press = (pressed) => {
            if (button.vcPressed === pressed)
                return;
            button.vcPressed = pressed;
            paint();
        };
        button.addEventListener(
            'pointerenter',
            (event) => toOwner(buttonEvent.enter, (event.buttons & 1) !== 0 ? 1 : 0));
        button.addEventListener('pointerleave', () => {
            press(false);
            toOwner(buttonEvent.leave);
        });
        button.addEventListener('pointerdown', (event) => {
            if (event.button === 0)
                press(true);
        });
        button.addEventListener('pointerup', () => press(false));
        button.addEventListener('pointercancel', () => press(false));
        button.addEventListener('keydown', (event) => {
            if (event.key === ' ')
                press(true);
        });
        button.addEventListener('keyup', (event) => {
            if (event.key === ' ')
                press(false);
        });
        button.addEventListener('blur', () => {
            press(false);
            toOwner(buttonEvent.focusLost);
        });
        window.addEventListener('resize', paint);
        button.vcForget = () => {
            owned = false;
            window.removeEventListener('resize', paint);
        };
    }

    function paintButtonSoon(button) { button.vcPaintSoon(); }

    function releaseOwnerDraw(button) {
        if (button.vcForget)
            button.vcForget();
    }

    function buttonState(button) {
        return [
            button.offsetWidth, button.offsetHeight, button.vcPressed ? 1 : 0,
            document.activeElement === button ? 1 : 0
        ];
    }

    function prepareButtonSurface(button) {
        const surface = button.vcSurface;
        const width = button.offsetWidth;
        const height = button.offsetHeight;
        const ratio = (window.devicePixelRatio || 1) * scaleOf(button);
        surface.width = Math.round(width * ratio);
        surface.height = Math.round(height * ratio);
        surface.style.width = `${width}px`;
        surface.style.height = `${height}px`;
        return ratio;
    }

    Object.assign(velkcalcPage,
                  {attachTooltip, ownerDraw, paintButtonSoon, releaseOwnerDraw, buttonState,
                   prepareButtonSurface});
})();
